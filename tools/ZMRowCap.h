#pragma once
// How many rows a result table of the tools holds at most, and the append that keeps to it.
// Plain C++.

#include <cstddef>
#include <utility>

// A result grid of a tool holds at most this many rows below its header.
inline constexpr int kToolGridMaxRows = 100000;

// Appends a row to a scan's run (its Rows and Limited) unless it already holds kToolGridMaxRows;
// false, with Limited set, when it does.
template <class Run, class Row>
bool AddRow(Run& run, Row&& row) {
    if (run.Rows.size() == static_cast<std::size_t>(kToolGridMaxRows)) {
        run.Limited = true;
        return false;
    }
    run.Rows.push_back(std::forward<Row>(row));
    return true;
}

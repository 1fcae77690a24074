# The tests of writes into a read-only folder. Root ignores folder permissions, so they cannot
# pass as root: under root ctest leaves them out and scripts/run-unprivileged.sh runs them as an
# unprivileged user. Sourced by the test scripts.
readonly_folder_tests=(FileWrite.AFolderThatTakesNoTemporaryFileRefusesInsteadOfWritingInPlace
                       IniFile.AReadOnlyFolderThrowsAndLeavesTheFileAsItWas)
# The tests of the program run from its folder with the files shipped there. They pass anywhere
# (they check that the folder is left as it was); scripts/run-unprivileged.sh runs them once more
# from a program folder that the unprivileged user cannot write.
program_folder_tests=(ProgramFolderTest.ViewCurrentDocumentShowsTheDrawing
                      ProgramFolderTest.TipsAndOptionsAreKeptInTheUsersFolder
                      ProgramFolderTest.DefaultPlanesComeFromTheUsersFolderFirst)
# The test programs that hold them.
readonly_folder_programs=(test_platform test_shell)
# ctest's arguments that leave the read-only folder tests out under root; none for any other user.
ctest_unprivileged_only=()
if [ "$(id -u)" -eq 0 ]; then
  ctest_unprivileged_only=(-E "^($(IFS='|'; echo "${readonly_folder_tests[*]}" | sed 's/\./\\./g'))\$")
fi

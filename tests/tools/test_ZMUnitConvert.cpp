// The unit catalogue against the definitions of its units, look-ups at their edges, factor and
// formula conversions, and the texts of one conversion.

#include "tools/ZMUnitConvert.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

TUnitConvert Catalogue() {
    TUnitConvert c;
    c.BuildCatalogue();
    return c;
}

TEST(UnitCatalogue, TwelveCategoriesInOrderWithTheirBaseUnitsFirst) {
    const struct {
        const char* name;
        const char* description;
        int count;
        const char* first;
        const char* last;
        int usesFormulas;
    } rows[] = {
        {"Area", "Area [length^2]", 18, "square meters", "townships", 0},
        {"Bits&Bytes", "Bits and Bytes", 14, "bytes [B]", "exabytes [EB]", 0},
        {"Density", "mass/length^3", 22, "kilograms/cubic meters", "tons (US/cubic yard", 0},
        {"Energy", "Energy or work [force length]", 28, "joules [J]", "watt hours [Wh]", 0},
        {"Force", "Force [mass length/time2]", 12, "newtons [N]", "tons force (US)", 0},
        {"Length", "Length or distance", 28, "meters [m]", "yards", 0},
        {"Mass", "Mass", 17, "kilograms [kg]", "tonnes", 0},
        {"Power", "Power [force length/time]", 23, "watts [W]", "megawatts [MW]", 0},
        {"Pressure", "Pressure or stress [force/length2]", 33, "pascals [Pa]", "toor (mm Hg 0C)", 0},
        {"Speed", "Speed [length/time]", 22, "meters/second [m/s]", "yards/second", 0},
        {"Temperature", "Temperature", 4, "Kelvin", "Rankine", 1},
        {"Volume", "Volume or capacity [length^3]", 30, "liters [I or L]", "tea spoons", 0},
    };
    const TUnitConvert cat = Catalogue();
    ASSERT_EQ(cat.Count(), 12);
    int total = 0;
    for (int i = 0; i < cat.Count(); ++i) {
        const TUnitClass& c = *cat.GetClass(i);
        const auto& row = rows[i];
        EXPECT_EQ(c.Name, row.name);
        EXPECT_EQ(c.Description, row.description) << row.name;
        EXPECT_EQ(c.BaseUnitName, row.first) << row.name;
        EXPECT_EQ(c.UsesFormulas, row.usesFormulas) << row.name;
        ASSERT_EQ(c.Count(), row.count) << row.name;
        EXPECT_EQ(c.GetUnit(0)->Name, row.first) << row.name;
        EXPECT_EQ(c.GetUnit(0)->Factor, 1) << row.name;
        EXPECT_EQ(c.GetUnit(c.Count() - 1)->Name, row.last) << row.name;
        for (int u = 0; u < c.Count(); ++u) EXPECT_EQ(c.GetUnit(u)->CategoryName, row.name) << u;
        total += c.Count();
    }
    EXPECT_EQ(total, 251);
}

// ------------------------------------------------------------------------------------------------
// Every unit against its size from sources outside this program.

// The size of one unit in the base unit of its category, in catalogue order: from GNU Units 2.22
// (Debian's units package) as `units -t -d 15 '<expression>' '<base unit>'` with the expression
// after each row, or, where a row gives fewer digits, as NIST SP 811 or the International
// Standard Atmosphere tabulate it. Where units knows another definition than the catalogue's (the
// ell and the barleycorn in inches before 1959, the cable as a tenth of a nautical mile, the
// parsec through a tangent, the Celsius heat unit through the thermochemical calorie), the
// expression names the one meant. Temperature converts by formulas and has no size.
struct SizeRow {
    const char* unit;
    double size;
    int digits = 15;  // significant digits of `size`
};

struct CategorySizes {
    const char* category;
    std::vector<SizeRow> units;
};

const std::vector<CategorySizes>& Sizes() {
    static const std::vector<CategorySizes> all = {
        {"Area", {
            {"square meters", 1},  // m^2
            {"acres", 4046.8564224},  // acre
            {"ares", 100},  // are
            {"circular inches", 0.000506707479097498},  // circularinch
            {"hectares", 10000},  // hectare
            {"hides", 485622.770688},  // hide
            {"roods", 1011.7141056},  // rood
            {"square centimeters", 0.0001},  // cm^2
            {"square feet(UK&US)", 0.09290304},  // ft^2
            {"square feet(US survey)", 0.0929034116132748},  // surveyfoot^2
            {"square inches", 0.00064516},  // in^2
            {"square kilometers", 1000000},  // km^2
            {"square miles", 2589988.110336},  // mile^2
            {"square millimeters", 1e-06},  // mm^2
            {"squares(of timber)", 9.290304},  // 100 ft^2
            {"square rods(or poles)", 25.29285264},  // rod^2
            {"square yards", 0.83612736},  // yd^2
            {"townships", 93239571.972096},  // township
        }},
        {"Bits&Bytes", {
            {"bytes [B]", 1},  // byte
            {"bits [b]", 0.125},  // bit
            {"kilobits [Kb]", 128},  // kibibit
            {"kilobytes [KB]", 1024},  // kibibyte
            {"megabits [Mb]", 131072},  // mebibit
            {"megabytes [MB]", 1048576},  // mebibyte
            {"gigabits [Gb]", 134217728},  // gibibit
            {"gigabytes [GB]", 1073741824},  // gibibyte
            {"terabits [Tb]", 137438953472},  // tebibit
            {"terabytes [TB]", 1099511627776},  // tebibyte
            {"petabits [Pb]", 140737488355328},  // pebibit
            {"petabytes [PB]", 1.12589990684262e15},  // pebibyte
            {"exabits [Eb]", 1.44115188075856e17},  // exbibit
            {"exabytes [EB]", 1.15292150460685e18},  // exbibyte
        }},
        {"Density", {
            {"kilograms/cubic meters", 1},  // kg/m^3
            {"grains/gallon (UK)", 0.0142537675233002},  // grain/brgallon
            {"grains/gallon (US)", 0.0171180610452709},  // grain/usgallon
            {"grams/cubic centimeters", 1000},  // g/cm^3
            {"grams/liter", 1},  // g/l
            {"grams/milliliters", 1000},  // g/ml
            {"kilogram/liter", 1000},  // kg/l
            {"megagrams/cubic meter", 1000},  // Mg/m^3
            {"milligrams/milliliter", 1},  // mg/ml
            {"milligrams/liter", 0.001},  // mg/l
            {"ounces/cubic inch", 1729.99404438769},  // oz/in^3
            {"ounces/gallon (UK)", 6.23602329144386},  // oz/brgallon
            {"ounces/gallon (US)", 7.48915170730604},  // oz/usgallon
            {"pounds/cubic inch", 27679.9047102031},  // lb/in^3
            {"pounds/cubic foot", 16.0184633739601},  // lb/ft^3
            {"pounds/gallon (UK)", 99.7763726631017},  // lb/brgallon
            {"pounds/gallon (US)", 119.826427316897},  // lb/usgallon
            {"slugs/cubic foot", 515.378818393196},  // slug/ft^3
            {"tonnes/cubic meter", 1000},  // tonne/m^3
            {"kilograms/cubic meters", 1},  // kg/m^3
            {"tons (UK)/cubic yard", 1328.93918361743},  // longton/yd^3
            {"tons (US/cubic yard", 1186.55284251557},  // shortton/yd^3
        }},
        {"Energy", {
            {"joules [J]", 1},  // J
            {"Btu (IT)", 1055.05585262},  // btu_IT
            {"Btu (th)", 1054.35026448889},  // btu_th
            {"Btu (mean)", 1055.86727897078},  // btu_mean
            {"calories (IT)", 4.1868},  // cal_IT
            {"calories (th)", 4.184},  // cal_th
            {"calories (mean)", 4.19002},  // cal_mean
            {"calories (15C)", 4.1858},  // calorie_15
            {"calories (20C)", 4.1819},  // calorie_20
            {"calories (food)", 4184},  // Calorie
            {"centigrade heat units", 1899.100534716},  // 1.8 btu_IT
            {"electron volts [eV]", 1.602176634e-19},  // eV
            {"ergs", 1e-07},  // erg
            {"foot pound-force [ft lbf]", 1.3558179483314},  // ft lbf
            {"foot poundals", 0.0421401100938048},  // ft poundal
            {"gigajoules [GJ]", 1000000000},  // GJ
            {"horsepower hours", 2684519.53769617},  // hp hr
            {"inch pound-force [in lbf]", 0.112984829027617},  // in lbf
            {"kilocalories (IT)", 4186.8},  // kilo cal_IT
            {"kilocalories (th)", 4184},  // kilo cal_th
            {"kilogram-force meters", 9.80665},  // kgf m
            {"kilojoules [kJ]", 1000},  // kJ
            {"kilowatt hours [kWh]", 3600000},  // kW hr
            {"megajoules [MJ]", 1000000},  // MJ
            {"newton meters [Nm]", 1},  // N m
            {"therms", 1.05506e8, 6},  // NIST SP 811: therm (EC)
            {"watt seconds [Ws]", 1},  // W s
            {"watt hours [Wh]", 3600},  // W hr
        }},
        {"Force", {
            {"newtons [N]", 1},  // N
            {"dynes", 1e-05},  // dyne
            {"kilograms force", 9.80665},  // kgf
            {"kilonewtons [kN]", 1000},  // kN
            {"kips", 4448.2216152605},  // kip
            {"nmeganewtons [MN]", 1000000},  // MN
            {"pounds force", 4.4482216152605},  // lbf
            {"poundals", 0.138254954376},  // poundal
            {"sthenes =[kN]", 1000},  // sthene
            {"tonnes force", 9806.65},  // tonne force
            {"tons force (UK)", 9964.01641818352},  // longton force
            {"tons force (US)", 8896.443230521},  // shortton force
        }},
        {"Length", {
            {"meters [m]", 1},  // m
            {"astronomical units [AU]", 149597870700},  // au
            {"barleycorn", 0.00846666666666667},  // 1|3 inch
            {"cables", 182.88},  // 100 fathom
            {"centimeters [cm]", 0.01},  // cm
            {"chains [surveyors]", 20.1168},  // chain
            {"decimeters", 0.1},  // dm
            {"ells (UK)", 1.143},  // 45 inch
            {"ems (pica)", 0.00423333333333333},  // computerpica
            {"fathoms", 1.8288},  // fathom
            {"feet (UK and US)", 0.3048},  // ft
            {"feet (US survey)", 0.304800609601219},  // surveyfoot
            {"furlongs", 201.168},  // furlong
            {"hands", 0.1016},  // hand
            {"hectometer", 100},  // hm
            {"inches [in]", 0.0254},  // inch
            {"kilometers [km]", 1000},  // km
            {"light years", 9.4607304725808e15},  // lightyear
            {"micrometers", 1e-06},  // micrometer
            {"mil", 2.54e-05},  // mil
            {"miles (UK and US)", 1609.344},  // mile
            {"miles (nautical,international)", 1852},  // nauticalmile
            {"miles (nautical,UK)", 1853.184},  // brnauticalmile
            {"millimeters [mm]", 0.001},  // mm
            {"nanometers", 1e-09},  // nm
            {"parsecs", 3.08567758149137e16},  // (648000/pi) au, as the IAU defines it since 2015
            {"picometers", 1e-12},  // pm
            {"yards", 0.9144},  // yard
        }},
        {"Mass", {
            {"kilograms [kg]", 1},  // kg
            {"carats (metric)", 0.0002},  // metriccarat
            {"cental", 45.359237},  // cental
            {"Earth masses", 5.97216839978724e24},  // earthmass
            {"grains", 6.479891e-05},  // grain
            {"grams", 0.001},  // gram
            {"hundredweights", 50.80234544},  // brhundredweight
            {"ounces (avoirdupois)", 0.028349523125},  // oz
            {"ounces (troy)", 0.0311034768},  // troyounce
            {"pounds (avoirdupois)", 0.45359237},  // lb
            {"pounds (troy)", 0.3732417216},  // troypound
            {"Solar masses", 1.98840987131653e30},  // solarmass
            {"slugs (g-pounds)", 14.5939029372064},  // slug
            {"stone", 6.35029318},  // stone
            {"tons (UK or long)", 1016.0469088},  // longton
            {"tons (US or short)", 907.18474},  // shortton
            {"tonnes", 1000},  // tonne
        }},
        {"Power", {
            {"watts [W]", 1},  // W
            {"Btu/hour", 0.293071070172222},  // btu_IT/hr
            {"Btu/minute", 17.5842642103333},  // btu_IT/min
            {"Btu/second", 1055.05585262},  // btu_IT/s
            {"calories(th)/hour", 0.00116222222222222},  // cal_th/hr
            {"calories(th)/minute", 0.0697333333333333},  // cal_th/min
            {"calories(th)/second", 4.184},  // cal_th/s
            {"foot pounds-force/minute", 0.0225969658055233},  // ft lbf/min
            {"foot pounds-force/second", 1.3558179483314},  // ft lbf/s
            {"gigawatts [GW]", 1000000000},  // GW
            {"horsepowers (electric)", 746},  // electrichorsepower
            {"horsepowers (international)", 745.69987158227},  // horsepower
            {"horsepowers (water)", 746.043},  // waterhorsepower
            {"horsepowers (metric)", 735.49875},  // metrichorsepower
            {"joules/hour", 0.000277777777777778},  // J/hr
            {"joules/minute", 0.0166666666666667},  // J/min
            {"joules/second", 1},  // J/s
            {"kilocalories(th)/hour", 1.16222222222222},  // kilo cal_th/hr
            {"kilocalories(th)/minute", 69.7333333333333},  // kilo cal_th/min
            {"kilogram-force meters/hour", 0.00272406944444444},  // kgf m/hr
            {"kilogram-force meters/minute", 0.163444166666667},  // kgf m/min
            {"kilowatts [kW]", 1000},  // kW
            {"megawatts [MW]", 1000000},  // MW
        }},
        {"Pressure", {
            {"pascals [Pa]", 1},  // Pa
            {"atmosphere", 101325},  // atm
            {"bars", 100000},  // bar
            {"centimeters mercury", 1333.22387415},  // cm Hg
            {"centimeters water", 98.0665},  // cm water
            {"feet of water", 2989.06692},  // ft water
            {"hectopascals [hPa]", 100},  // hPa
            {"inches of water", 249.08891},  // inch water
            {"inches of mercury", 3386.388640341},  // inch Hg
            {"kilogram-forces/sq.centimeter", 98066.5},  // kgf/cm^2
            {"kilogram-forces/sq.meter", 9.80665},  // kgf/m^2
            {"kilonewtons/sq.meter", 1000},  // kN/m^2
            {"kilonewtons/sq.millimeter", 1000000000},  // kN/mm^2
            {"kilopascals [kPa]", 1000},  // kPa
            {"kips/sq.inch", 6894757.29316836},  // ksi
            {"meganewtons/sq.meter", 1000000},  // MN/m^2
            {"meganewtons/sq.millimeter", 1000000000000},  // MN/mm^2
            {"meters of water", 9806.65},  // m water
            {"millibars", 100},  // mbar
            {"millimeters of mercury", 133.322387415},  // mm Hg
            {"millimeters of water", 9.80665},  // mm water
            {"newtons/sq.centimeter", 10000},  // N/cm^2
            {"newtons/sq.meter", 1},  // N/m^2
            {"newtons/sq.millimeter", 1000000},  // N/mm^2
            {"pounds-force/sq.foot", 47.8802589803358},  // lbf/ft^2
            {"pounds-force/sq.inch [psi]", 6894.75729316836},  // psi
            {"poundals/sq.foot", 1.48816394356955},  // poundal/ft^2
            {"tons (UK)-force/sq.inch", 15444256.3366971},  // longton force/in^2
            {"tons (US)-force/sq.foot", 95760.5179606717},  // shortton force/ft^2
            {"tons (US)-force/sq.inch", 13789514.5863367},  // shortton force/in^2
            {"tonnes-force/sq.cm", 98066500},  // tonne force/cm^2
            {"tonnes-force/sq.meter", 9806.65},  // tonne force/m^2
            {"toor (mm Hg 0C)", 133.322368421053},  // torr
        }},
        {"Speed", {
            {"meters/second [m/s]", 1},  // m/s
            {"centimeters/minute", 0.000166666666666667},  // cm/min
            {"centimeters/second", 0.01},  // cm/s
            {"feet/hour", 8.46666666666667e-05},  // ft/hr
            {"feet/minute", 0.00508},  // ft/min
            {"feet/second", 0.3048},  // ft/s
            {"inches/minute", 0.000423333333333333},  // inch/min
            {"inches/second", 0.0254},  // inch/s
            {"kilometers/hour", 0.277777777777778},  // km/hr
            {"kilometers/second", 1000},  // km/s
            {"knots", 0.514444444444444},  // knot
            {"knots (UK)", 0.514773333333333},  // brknot
            {"Mach number (ISA/SL)", 340.294, 6},  // the ISA's speed of sound at sea level
            {"meters/hour", 0.000277777777777778},  // m/hr
            {"meters/minute", 0.0166666666666667},  // m/min
            {"miles/hour", 0.44704},  // mile/hr
            {"miles/minute", 26.8224},  // mile/min
            {"miles/second", 1609.344},  // mile/s
            {"speed of light", 299792458},  // c
            {"yards/hour", 0.000254},  // yard/hr
            {"yards/minute", 0.01524},  // yard/min
            {"yards/second", 0.9144},  // yard/s
        }},
        {"Volume", {
            {"liters [I or L]", 1},  // l
            {"barrels (oil)", 158.987294928},  // bbl
            {"bushels (UK)", 36.36872},  // brbushel
            {"bushels (US)", 35.23907016688},  // usbushel
            {"centiliters", 0.01},  // cl
            {"cubic centimeters", 0.001},  // cm^3
            {"cubic decimeters", 1},  // dm^3
            {"cubic decameters", 1000000},  // dam^3
            {"cubic feet", 28.316846592},  // ft^3
            {"cubic inches", 0.016387064},  // in^3
            {"cubic meters", 1000},  // m^3
            {"cubic millimeters", 1e-06},  // mm^3
            {"cubic yards", 764.554857984},  // yd^3
            {"cups", 0.2365882365},  // uscup
            {"deciliters", 0.1},  // dl
            {"fluid ounces (UK)", 0.0284130625},  // brfloz
            {"fluid ounces (US)", 0.0295735295625},  // usfloz
            {"gallons (UK)", 4.54609},  // brgallon
            {"gallons,dry (US)", 4.40488377086},  // drygallon
            {"gallons,liquid (US)", 3.785411784},  // usgallon
            {"liters (1901-1964)", 1.000028},  // oldliter
            {"milliliters", 0.001},  // ml
            {"pints (UK)", 0.56826125},  // brpint
            {"pints, dry (US)", 0.5506104713575},  // drypint
            {"pints, liquid (US)", 0.473176473},  // uspint
            {"quarts (UK)", 1.1365225},  // brquart
            {"quarts, dry (US)", 1.101220942715},  // dryquart
            {"quarts, liquid (US)", 0.946352946},  // usquart
            {"table spoons", 0.01478676478125},  // ustablespoon
            {"tea spoons", 0.00492892159375},  // usteaspoon
        }},
    };
    return all;
}

TEST(UnitCatalogue, EveryUnitInCatalogueOrder) {
    const TUnitConvert cat = Catalogue();
    std::size_t sized = 0;
    for (int i = 0; i < cat.Count(); ++i) {
        const TUnitClass& c = *cat.GetClass(i);
        std::vector<std::string> expected;
        if (c.Name == "Temperature") {
            expected = {"Kelvin", "Celsius", "Fahrenheit", "Rankine"};
        } else {
            ASSERT_LT(sized, Sizes().size());
            const CategorySizes& sizes = Sizes()[sized++];
            ASSERT_EQ(c.Name, sizes.category);
            for (const SizeRow& row : sizes.units) expected.emplace_back(row.unit);
        }
        std::vector<std::string> names;
        for (int k = 0; k < c.Count(); ++k) names.push_back(c.GetUnit(k)->Name);
        EXPECT_EQ(names, expected) << c.Name;
    }
    EXPECT_EQ(sized, Sizes().size());
}

TEST(UnitConversion, OneUnitIsItsDefinedSize) {
    const TUnitConvert cat = Catalogue();
    for (const CategorySizes& sizes : Sizes()) {
        const TUnitClass* c = cat.FindClass(sizes.category);
        ASSERT_NE(c, nullptr) << sizes.category;
        for (const SizeRow& row : sizes.units) {
            // Half a unit in the last digit given, and the rounding of a double.
            const double tolerance =
                0.5 * std::pow(10.0, std::floor(std::log10(row.size)) + 1 - row.digits) + 1e-15 * row.size;
            EXPECT_NEAR(c->Convert(row.unit, c->BaseUnitName, 1), row.size, tolerance)
                << sizes.category << ": " << row.unit;
        }
    }
}

TEST(UnitCatalogue, LookupsAtTheirEdges) {
    const TUnitConvert cat = Catalogue();
    EXPECT_EQ(cat.GetClass(-1), nullptr);
    EXPECT_EQ(cat.GetClass(12), nullptr);
    EXPECT_EQ(cat.GetClass(0)->Name, "Area");
    EXPECT_EQ(cat.GetClass(11)->Name, "Volume");
    EXPECT_EQ(cat.FindClass("Bits&Bytes"), cat.GetClass(1));
    for (const char* missing : {"", "area", "Bits && Bytes", "Volume "}) EXPECT_EQ(cat.FindClass(missing), nullptr) << missing;

    const TUnitClass& density = *cat.FindClass("Density");
    EXPECT_EQ(density.GetUnit(-1), nullptr);
    EXPECT_EQ(density.GetUnit(density.Count()), nullptr);
    EXPECT_EQ(density.GetUnit(21)->Name, "tons (US/cubic yard");
    // The name listed twice finds its first place.
    EXPECT_EQ(density.FindUnit("kilograms/cubic meters"), density.GetUnit(0));
    EXPECT_EQ(density.GetUnit(19)->Name, "kilograms/cubic meters");
    EXPECT_EQ(density.FindUnit("Kilograms/cubic meters"), nullptr);
    EXPECT_EQ(density.FindUnit(""), nullptr);

    // A missing name or a zero factor gives the factor 0.
    TUnitConvert own;
    TUnitClass& c = own.AddClass("C", "one", "d");
    EXPECT_EQ(c.UsesFormulas, 0);
    c.AddUnit("one", 1);
    c.AddUnit("none", 0);
    c.AddUnit("four", 4);
    EXPECT_EQ(c.GetFactor("one", "four"), 4);
    EXPECT_EQ(c.GetFactor("four", "one"), 0.25);
    EXPECT_EQ(c.GetFactor("one", "none"), 0);
    EXPECT_EQ(c.GetFactor("none", "one"), 0);
    EXPECT_EQ(c.GetFactor("one", "five"), 0);
    EXPECT_EQ(c.Convert("four", "nine", 3), 0);
}

// ------------------------------------------------------------------------------------------------
// Conversions.

void ExpectClose(double got, double want, const std::string& what) {
    EXPECT_NEAR(got, want, 1e-12 * std::max(1.0, std::fabs(want))) << what;
}

TEST(UnitConversion, FactorConversionsBothWays) {
    const struct {
        const char* category;
        const char* a;
        const char* b;
        double aValue;
        double bValue;
    } rows[] = {
        {"Length", "meters [m]", "centimeters [cm]", 1, 100},
        {"Length", "ells (UK)", "meters [m]", 1, 1.143},
        {"Length", "kilometers [km]", "millimeters [mm]", 2.5, 2.5e6},
        {"Bits&Bytes", "kilobytes [KB]", "bits [b]", 1, 8192},
        {"Bits&Bytes", "gigabytes [GB]", "megabits [Mb]", 1, 8192},
        {"Pressure", "atmosphere", "pascals [Pa]", 1, 101325},
        {"Pressure", "atmosphere", "bars", 1, 1.01325},
        {"Pressure", "kilogram-forces/sq.centimeter", "pascals [Pa]", 1, 98066.5},
        {"Energy", "kilowatt hours [kWh]", "megajoules [MJ]", 1, 3.6},
        {"Force", "tons force (US)", "newtons [N]", 1, 8896.443230521},
        {"Area", "hectares", "square meters", -3, -30000},
    };
    const TUnitConvert cat = Catalogue();
    for (const auto& r : rows) {
        const TUnitClass& c = *cat.FindClass(r.category);
        const std::string what = std::string(r.a) + " / " + r.b;
        ExpectClose(c.Convert(r.a, r.b, r.aValue), r.bValue, what);
        ExpectClose(c.Convert(r.b, r.a, r.bValue), r.aValue, what);
        EXPECT_EQ(c.Convert(r.a, r.b, 0), 0) << what;
    }
}

TEST(UnitConversion, EveryTemperaturePairAtTwoPoints) {
    // The freezing and boiling points of water and absolute zero in each unit.
    const char* units[] = {"Kelvin", "Celsius", "Fahrenheit", "Rankine"};
    const double points[][4] = {
        {273.15, 0, 32, 491.67},
        {373.15, 100, 212, 671.67},
        {0, -273.15, -459.67, 0},
    };
    const TUnitConvert cat = Catalogue();
    const TUnitClass& t = *cat.FindClass("Temperature");
    for (const auto& p : points)
        for (int from = 0; from < 4; ++from)
            for (int to = 0; to < 4; ++to)
                EXPECT_NEAR(t.Convert(units[from], units[to], p[from]), p[to], 1e-9)
                    << p[from] << " " << units[from] << " -> " << units[to];
}

TEST(UnitConversion, TemperaturesWithAShortExactResultGiveIt) {
    const TUnitConvert cat = Catalogue();
    const TUnitClass& t = *cat.FindClass("Temperature");
    const struct {
        const char* from;
        const char* to;
        const char* input;
        const char* output;
    } rows[] = {
        {"Celsius", "Fahrenheit", "0", "32"},
        {"Celsius", "Fahrenheit", "100", "212"},
        {"Fahrenheit", "Celsius", "32", "0"},
        {"Celsius", "Fahrenheit", "-40", "-40"},
        {"Fahrenheit", "Celsius", "-40", "-40"},
        {"Kelvin", "Celsius", "0", "-273.15"},
        {"Celsius", "Fahrenheit", "37", "98.6"},
        {"Fahrenheit", "Celsius", "212", "100"},
        {"Celsius", "Kelvin", "-273", "0.15"},
        {"Kelvin", "Fahrenheit", "0", "-459.67"},
        {"Rankine", "Celsius", "0", "-273.15"},
        {"Celsius", "Rankine", "0", "491.67"},
        {"Fahrenheit", "Kelvin", "50", "283.15"},
        {"Kelvin", "Celsius", "273.16", "0.01"},
        {"Celsius", "Kelvin", "-273.1499", "0.0001"},
        // Other results keep the digits down to the 15th of the largest value converted.
        {"Fahrenheit", "Celsius", "1", "-17.222222222222"},
        {"Celsius", "Fahrenheit", "0.123456789", "32.2222222202"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(ConvertText(t, r.from, r.to, r.input, '.').Output, r.output) << r.input << " " << r.from;
    // Exactly 0 where the formulas alone leave the last bits of 273.15 - 273.15.
    EXPECT_EQ(t.Convert("Rankine", "Celsius", 491.67), 0);
    EXPECT_EQ(t.Convert("Celsius", "Kelvin", -273.15), 0);
    EXPECT_EQ(t.Convert("Fahrenheit", "Rankine", -459.67), 0);
}

TEST(UnitConversion, TheSameUnitAndFailingFormulas) {
    TUnitConvert own;
    TUnitClass& c = own.AddFormulaClass("T", "a", "d", 1);
    c.AddFormulaUnit("a", "x", 1, "x");
    c.AddFormulaUnit("root", "sqrt(x)", 1, "x^2");
    c.AddFormulaUnit("log", "x", 1, "ln(x)");
    c.AddFormulaUnit("broken", "x+", 1, "*x");
    c.AddFormulaUnit("plus", "x+1", 1, "x-1");
    const struct {
        const char* from;
        const char* to;
        double value;
        double want;
    } rows[] = {
        {"broken", "broken", 7, 7},  // no formula runs
        {"root", "root", -4, -4},
        {"root", "a", 9, 3},
        {"root", "a", -4, 0},        // sqrt fails: 0
        {"root", "plus", -4, -1},    // ... and the next step runs on 0
        {"a", "log", 0, 0},          // ln fails: 0
        {"a", "broken", 5, 0},
        {"broken", "plus", 5, -1},
        {"a", "missing", 5, 0},
        {"missing", "plus", 5, -1},
    };
    for (const auto& r : rows)
        EXPECT_EQ(c.ConvertByFormula(r.from, r.to, r.value), r.want) << r.from << " -> " << r.to << " " << r.value;
}

TEST(UnitConversion, TextsOfOneConversion) {
    const TUnitConvert cat = Catalogue();
    const struct {
        const char* category;
        const char* from;
        const char* to;
        const char* input;
        char sep;
        const char* shown;
        const char* output;
    } rows[] = {
        {"Length", "meters [m]", "centimeters [cm]", "1", '.', "1", "100"},
        {"Length", "meters [m]", "centimeters [cm]", "1,5", ',', "1,5", "150"},
        {"Length", "centimeters [cm]", "meters [m]", "1,5", ',', "1,5", "0,015"},
        {"Length", "meters [m]", "centimeters [cm]", "1.5", ',', "0", "0"},
        {"Length", "meters [m]", "centimeters [cm]", "abc", '.', "0", "0"},
        {"Length", "meters [m]", "centimeters [cm]", "", '.', "0", "0"},
        {"Length", "meters [m]", "centimeters [cm]", "-0", '.', "0", "0"},
        {"Length", "meters [m]", "centimeters [cm]", " 2e3 ", '.', " 2e3 ", "200000"},
        {"Length", "meters [m]", "picometers", "1", '.', "1", "1000000000000"},
        {"Length", "nanometers", "meters [m]", "1", '.', "1", "1E-9"},
        {"Bits&Bytes", "exabytes [EB]", "bits [b]", "1", '.', "1", "9.22337203685478E18"},
        {"Bits&Bytes", "kilobytes [KB]", "bits [b]", "1", '.', "1", "8192"},
        {"Temperature", "Celsius", "Kelvin", "0", '.', "0", "273.15"},
        {"Temperature", "Celsius", "Kelvin", "37,5", ',', "37,5", "310,65"},
        {"Temperature", "Celsius", "Kelvin", "x", '.', "0", "273.15"},
    };
    for (const auto& r : rows) {
        const TUnitConversionText t = ConvertText(*cat.FindClass(r.category), r.from, r.to, r.input, r.sep);
        EXPECT_EQ(t.Input, r.shown) << r.input;
        EXPECT_EQ(t.Output, r.output) << r.input;
        EXPECT_EQ(t.UnitsLine, std::string(r.from) + " -> " + r.to);
        EXPECT_EQ(t.ValuesLine, std::string(r.shown) + " -> " + r.output);
    }
}

}  // namespace

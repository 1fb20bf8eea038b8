#pragma once
// The enumerations of the property grid: how a property's value is drawn
// and edited, and which of its four parameter texts is meant.
namespace vantrel {

enum PropertyType : int {
    tString = 0,
    tNumber = 1,
    tBoolean = 2,
    tEnum = 3,
    tCollection = 4,
    tFile = 5,
};

// A fixed underlying type: an index outside 0..3 (checked and refused by the
// property) is then still a value the enumeration can hold.
enum ParameterType : int {
    pEnum = 0,      // value|text|value|text... of a tEnum property
    pFilter = 1,    // stored only
    pColEntrys = 2, // the collection template of a tCollection property
    pCDLFilter = 3, // the file-open filter of a tFile property ("" = default)
};

constexpr int ParameterCount = 4;

} // namespace vantrel

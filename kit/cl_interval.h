#pragma once
// CL_Interval: a pair of longs, such as a scroll bar's range or model.

#include "cl_object.h"
#include "cl_string.h"

class CL_Interval : public CL_Object {
public:
    CL_Interval() = default;
    CL_Interval(long low, long high) : low(low), high(high) {}
    long Low() const { return low; }
    long High() const { return high; }
    // "(low, high)"
    CL_String AsString() const;
    bool operator==(const CL_Interval& o) const { return low == o.low && high == o.high; }
    const char* ClassName() const override { return "CL_Interval"; }

private:
    long low = 0;
    long high = 0;
};

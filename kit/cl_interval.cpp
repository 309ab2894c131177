// An interval's text form.
#include "cl_interval.h"

#include <cstdio>

CL_String CL_Interval::AsString() const
{
    char text[64];
    std::snprintf(text, sizeof text, "(%ld, %ld)", low, high);
    return CL_String(text);
}

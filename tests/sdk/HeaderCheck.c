/* The public headers must compile as plain C. */
#include "qxsdk/qxsdk.h"
#include "qxsdk/qxsdk_test.h"

int qxsdkHeaderCompilesAsC(void)
{
    return (int)(sizeof(qxsdk_probe_device_info) + sizeof(qxsdk_image));
}

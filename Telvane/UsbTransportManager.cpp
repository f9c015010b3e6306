/*
 * Defines only the virtual destructor of the abstract USB transport interface.
 */
#include "UsbTransportManager.h"

UsbTransportManager::~UsbTransportManager() = default;

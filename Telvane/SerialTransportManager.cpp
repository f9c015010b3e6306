/*
 * Gives the abstract serial transport its one out-of-line destructor definition.
 */
#include "SerialTransportManager.h"

SerialTransportManager::~SerialTransportManager() = default;

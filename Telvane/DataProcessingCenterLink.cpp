#include "DataProcessingCenterLink.h"

DataProcessingCenterLink::~DataProcessingCenterLink() = default;

#pragma once

// Document facade in the classic style: BSONObj, BSONElement, BSONObjBuilder, fromjson
// and jsonString, over libbson's document bytes.
#include "bson/BSONElement.h"
#include "bson/BSONException.h"
#include "bson/BSONObj.h"
#include "bson/BSONObjBuilder.h"
#include "bson/BSONObjIterator.h"
#include "bson/BSONType.h"
#include "bson/Json.h"

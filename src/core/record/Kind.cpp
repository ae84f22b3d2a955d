#include "core/record/Kind.h"

namespace tessary::record {

const char* kindName(Kind kind) {
    switch (kind) {
        case Kind::Text:
            return "text";
        case Kind::Flag:
            return "boolean";
        case Kind::Integer:
            return "integer";
        case Kind::Real:
            return "number";
        case Kind::DateTime:
            return "date-time text";
        case Kind::Enum:
            return "enumeration code";
        case Kind::EnumList:
            return "list of enumeration codes";
        case Kind::TextList:
            return "list of texts";
        case Kind::Any:
            return "value";
        case Kind::Opaque:
        case Kind::Record:
            return "object";
        case Kind::RecordList:
            return "list of objects";
        case Kind::Unknown:
            return "list";
        case Kind::PlainInteger:
            return "integer";
        case Kind::PlainFlag:
            return "boolean";
        case Kind::Bytes:
            return "byte string";
        case Kind::JsonText:
            return "JSON text of an object";
    }
    return "value";
}

}  // namespace tessary::record

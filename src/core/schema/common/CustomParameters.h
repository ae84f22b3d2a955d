#pragma once

// Records of the entry schema: members in document order (see core/record/README.md).
#include "core/record/Record.h"
#include "core/schema/ConnectionEnums.h"
#include "core/schema/SchemaEnums.h"
#include "core/schema/SubConnectionClasses.h"

namespace tessary::schema {

// clang-format off
#define TESSARY_CUSTOM_PARAMETERS(X)                                                      \
    X(RecordList, extraParametersData, "ExtraParametersData", F::Resolved, ParameterData) \
    X(Enum, parameter1DataType, "Parameter1DataType", F::None, CmdParamDataType)          \
    X(Text, parameter1DefaultValue, "Parameter1DefaultValue", F::Resolved, void)          \
    X(Text, parameter1Description, "Parameter1Description", F::Resolved, void)            \
    X(Text, parameter1HelpMessage, "Parameter1HelpMessage", F::Resolved, void)            \
    X(Flag, parameter1IsMandatory, "Parameter1IsMandatory", F::None, void)                \
    X(Text, parameter1Label, "Parameter1Label", F::Resolved, void)                        \
    X(TextList, parameter1ValidValues, "Parameter1ValidValues", F::None, void)            \
    X(Text, parameter1Value, "Parameter1Value", F::Resolved, void)                        \
    X(Enum, parameter1ValueType, "Parameter1ValueType", F::None, CmdParamValueType)       \
    X(Enum, parameter2DataType, "Parameter2DataType", F::None, CmdParamDataType)          \
    X(Text, parameter2DefaultValue, "Parameter2DefaultValue", F::Resolved, void)          \
    X(Text, parameter2Description, "Parameter2Description", F::Resolved, void)            \
    X(Text, parameter2HelpMessage, "Parameter2HelpMessage", F::Resolved, void)            \
    X(Flag, parameter2IsMandatory, "Parameter2IsMandatory", F::None, void)                \
    X(Text, parameter2Label, "Parameter2Label", F::Resolved, void)                        \
    X(TextList, parameter2ValidValues, "Parameter2ValidValues", F::None, void)            \
    X(Enum, parameter2ValueType, "Parameter2ValueType", F::None, CmdParamValueType)       \
    X(Enum, parameter3DataType, "Parameter3DataType", F::None, CmdParamDataType)          \
    X(Text, parameter3DefaultValue, "Parameter3DefaultValue", F::Resolved, void)          \
    X(Text, parameter3Description, "Parameter3Description", F::Resolved, void)            \
    X(Text, parameter3HelpMessage, "Parameter3HelpMessage", F::Resolved, void)            \
    X(Flag, parameter3IsMandatory, "Parameter3IsMandatory", F::None, void)                \
    X(Text, parameter3Label, "Parameter3Label", F::Resolved, void)                        \
    X(TextList, parameter3ValidValues, "Parameter3ValidValues", F::None, void)            \
    X(Enum, parameter3ValueType, "Parameter3ValueType", F::None, CmdParamValueType)       \
    X(Enum, parameter4DataType, "Parameter4DataType", F::None, CmdParamDataType)          \
    X(Text, parameter4DefaultValue, "Parameter4DefaultValue", F::Resolved, void)          \
    X(Text, parameter4Description, "Parameter4Description", F::Resolved, void)            \
    X(Text, parameter4HelpMessage, "Parameter4HelpMessage", F::Resolved, void)            \
    X(Flag, parameter4IsMandatory, "Parameter4IsMandatory", F::None, void)                \
    X(Text, parameter4Label, "Parameter4Label", F::Resolved, void)                        \
    X(TextList, parameter4ValidValues, "Parameter4ValidValues", F::None, void)            \
    X(Enum, parameter4ValueType, "Parameter4ValueType", F::None, CmdParamValueType)       \
    X(Enum, parameter5DataType, "Parameter5DataType", F::None, CmdParamDataType)          \
    X(Text, parameter5DefaultValue, "Parameter5DefaultValue", F::Resolved, void)          \
    X(Text, parameter5Description, "Parameter5Description", F::Resolved, void)            \
    X(Text, parameter5HelpMessage, "Parameter5HelpMessage", F::Resolved, void)            \
    X(Flag, parameter5IsMandatory, "Parameter5IsMandatory", F::None, void)                \
    X(Text, parameter5Label, "Parameter5Label", F::Resolved, void)                        \
    X(TextList, parameter5ValidValues, "Parameter5ValidValues", F::None, void)            \
    X(Enum, parameter5ValueType, "Parameter5ValueType", F::None, CmdParamValueType)       \
    X(RecordList, parametersData, "ParametersData", F::Resolved, ParameterData)           \
    X(TextList, parametersValues, "ParametersValues", F::None, void)                      \
    X(Flag, promptForParametersOnOpen, "PromptForParametersOnOpen", F::None, void)        \
    X(Text, safeParam1Default, "SafeParam1Default", F::Resolved | F::Safe, void)          \
    X(Text, safeParam2Default, "SafeParam2Default", F::Resolved | F::Safe, void)          \
    X(Text, safeParam3Default, "SafeParam3Default", F::Resolved | F::Safe, void)          \
    X(Text, safeParam4Default, "SafeParam4Default", F::Resolved | F::Safe, void)          \
    X(Text, safeParam5Default, "SafeParam5Default", F::Resolved | F::Safe, void)          \
    X(Flag, isEmpty, "IsEmpty", F::None, void)

#define TESSARY_PARAMETER_DATA(X)                               \
    X(Text, defaultValue, "DefaultValue", F::Resolved, void)    \
    X(Text, description, "Description", F::Resolved, void)      \
    X(Text, helpMessage, "HelpMessage", F::Resolved, void)      \
    X(Flag, isMandatory, "IsMandatory", F::None, void)          \
    X(Text, label, "Label", F::Resolved, void)                  \
    X(Text, tooltip, "Tooltip", F::Resolved, void)              \
    X(Enum, type, "Type", F::None, CmdParamDataType)            \
    X(TextList, validValues, "ValidValues", F::None, void)      \
    X(Enum, valueType, "ValueType", F::None, CmdParamValueType) \
    X(Flag, isEmpty, "IsEmpty", F::None, void)

// clang-format on

struct CustomParameters {
    TESSARY_RECORD_MEMBERS(TESSARY_CUSTOM_PARAMETERS)
    TESSARY_RECORD(CustomParameters)
};

struct ParameterData {
    TESSARY_RECORD_MEMBERS(TESSARY_PARAMETER_DATA)
    TESSARY_RECORD(ParameterData)
};

}  // namespace tessary::schema

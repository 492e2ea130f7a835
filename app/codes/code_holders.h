// The one way the program edits a construction, framing, lintel or window
// code: a holder runs the code's selector chain and keeps the code.
//
//   Construction, lintel and window codes: put the code into the chain's
//   working code (g_strConstructionCode, g_strLintelCode, g_strWindowCode;
//   code_selection.h), set iFavCodeMode (and iCodeKind: 12 wall, 13 ceiling,
//   14 floor, 26 second floor kind, 8 lintel), then Edit().
//   Framing codes: SetCode(code), then Edit().
//   Edit() answers 1 when the chain ended with OK (GetCode() is the new
//   code) and 0 when it was cancelled (the code is unchanged).
//
// The Edit...Code functions below take those steps for a code a caller
// shows, as every caller does.
#pragma once

#include <cstdint>
#include <string>

namespace ovt::codes {

class CCodeHolder {
public:
    const std::string& GetCode() const { return code_; }

protected:
    explicit CCodeHolder(std::size_t length) : code_(length, ' ') {}
    std::string code_;
};

class CConstructionCode : public CCodeHolder {
public:
    CConstructionCode();
    int Edit();
};

class CLintelCode : public CCodeHolder {
public:
    CLintelCode();
    int Edit();
};

class CWindowCode : public CCodeHolder {
public:
    CWindowCode();
    int Edit();
};

// Framing codes: a code of another length is cut or padded with blanks.
class CWallFramingCode : public CCodeHolder {
public:
    CWallFramingCode();
    void SetCode(const std::string& code);
    int Edit();
};

class CFloorFramingCode : public CCodeHolder {
public:
    CFloorFramingCode();
    void SetCode(const std::string& code);
    int Edit();
};

// A caller's edit of the code it shows: true and `code` replaced by the new
// code when the chain ended with OK; false and `code` unchanged otherwise.
// An empty construction or window code starts as all zeros.
// `codeKind`: 12 wall, 13 ceiling, 14 floor, 26 second floor kind.
bool EditConstructionCode(int32_t codeKind, std::string& code);
bool EditWindowCode(std::string& code);
bool EditLintelCode(std::string& code);
bool EditWallFramingCode(std::string& code);
bool EditFloorFramingCode(std::string& code);

}  // namespace ovt::codes

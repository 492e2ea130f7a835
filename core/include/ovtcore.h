// Ovtcore for hosts: every routine and record that libovtcore.so exports,
// with its C signature. A host includes this header alone and links the
// library; the routines take their arguments by reference or pointer, as the
// core's callers always passed them, and report through status arguments and
// the records. The records come with their layouts (core/records), the only
// C++ a host needs beyond the declarations below, and the operation numbers
// and sizes the routines take (the headers of those numbers hold nothing
// else).
//
// Kept in step with the library by a test: each name the library exports is
// declared here, each name declared here is exported, and the declarations
// compile together with the core's own.
#pragma once

#include <cstdint>

#include "core/cases/economics/economics.h"
#include "core/cases/memtran.h"
#include "core/export.h"
#include "core/house/house_file_handler.h"
#include "core/include/cost_without_rate.h"
#include "core/include/shown_cost_total.h"
#include "core/quickentry/quick_entry_numbers.h"
#include "core/records/bsmbal.h"
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/case_list.h"
#include "core/records/codat.h"
#include "core/records/comparison.h"
#include "core/records/condat.h"
#include "core/records/coolcm.h"
#include "core/records/ctlchr.h"
#include "core/records/device.h"
#include "core/records/dirwth.h"
#include "core/records/economics.h"
#include "core/records/energy_code.h"
#include "core/records/fcstrec.h"
#include "core/records/filnam.h"
#include "core/records/fuelc.h"
#include "core/records/garagedat.h"
#include "core/records/graphics_exchange.h"
#include "core/records/graphing_state.h"
#include "core/records/heatpm.h"
#include "core/records/hrvdat.h"
#include "core/records/justifydlg.h"
#include "core/records/librec.h"
#include "core/records/meter_limits.h"
#include "core/records/meters.h"
#include "core/records/pagbrk.h"
#include "core/records/parameter_set.h"
#include "core/records/parm.h"
#include "core/records/qem001.h"
#include "core/records/qem002.h"
#include "core/records/qem005.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/reconciliation_exchange.h"
#include "core/records/reconciliation_tables.h"
#include "core/records/reptch.h"
#include "core/records/retscr.h"
#include "core/records/roomdat.h"
#include "core/records/summr1.h"
#include "core/records/weather_station.h"
#include "core/records/wizard.h"
#include "core/runs/case_runs/case_runs.h"
#include "core/runs/reconciliation/reconcile.h"
#include "core/services/callbacks/host_receivers.h"
#include "core/services/graphing/graphing_routines.h"
#include "platform/message_box.h"

// Start-up, configuration and the host's hooks.
OVT_API void BOOTIT(int32_t& success);
OVT_API void CONFIG(const int32_t& op, int32_t& status);
OVT_API void FAVFIL(const int32_t& op, int32_t& status);
OVT_API void PREFER();
OVT_API void OvtSetMessageBoxHook(ovt::platform::MessageBoxHook hook, void* context);
OVT_API void OvtRegisterGraphicsReceiver(OvtGraphicsReceiver receiver);
OVT_API void OvtRegisterQuestionReceiver(OvtQuestionReceiver receiver);
OVT_API void OvtRegisterFuelCostReceiver(OvtFuelCostReceiver receiver);
OVT_API void OvtRegisterOutputLogReceiver(OvtOutputLogReceiver receiver);
OVT_API void COREMEMTEST(const int32_t& n);

// Texts, alerts and dates.
OVT_API void CANGETSTR(const int32_t& number, int32_t& index);
OVT_API void CANGETZQU(const int32_t& number, int32_t& index);
OVT_API void FORSTR(const int32_t& kind, const int32_t& number, int32_t& count, char* text);
OVT_API void ALERTC(const int32_t& msgno, const int32_t& kind, char* text, int32_t& answer);
OVT_API void WINMSGC(char* text);
OVT_API void JGDATE(const int32_t& op, int32_t& dayno, int32_t& year, int32_t& month, int32_t& day);
OVT_API int32_t NDOM(const int32_t& year, const int32_t& month);
OVT_API void CHECK_DATE_STRING(const char* text, int32_t& status);
OVT_API void EDATESTR(const int32_t& op, int32_t& status, char* text);

// Units.
OVT_API void CVUNIT(const char* from, int32_t fromLength, const char* to, int32_t toLength);
OVT_API void METSET(const int32_t& metric, const char* letter, int32_t letterLength);

// Weather and fuel costs.
OVT_API void LODWTH(const int32_t& op, int32_t& status);
OVT_API void CNVRTW(const int32_t& code);
OVT_API void WTHFUN(const int32_t& op, char* fileName, ovt::WthrecRecord& record, const int32_t& recordNumber,
                    int32_t& status);
OVT_API void WTHAND(const int32_t& op, int32_t& status);
OVT_API void FUELHAND(const int32_t& op, int32_t& status);
OVT_API void FCSTFUN(const int32_t& op, char* fileName, ovt::FcstrecRecord& buffer, int32_t& status);
OVT_API int32_t OvtFuelBlockRefusal(ovt::FcstrecRecord& buffer, const int32_t& g, char* text);
OVT_API void OVTHOST_COSTFILE_REFUSAL(char* fileName, char* line);

// Foundation configurations.
OVT_API void BSMCFGL(const int32_t& iBsm, int32_t& n, int32_t* codes, int32_t& status);
OVT_API void BSMCFG(int32_t* iBsm, int32_t* n, char* text, int32_t* status);

// Construction codes, windows and foundation layers.
OVT_API void NCALLAYX(int32_t* LAYIP8, float* LAYRP8, int32_t* crawl, char* code10, char* lintel16, char* name16);
OVT_API void LAYTAB1(int32_t* slot, char* code10);
OVT_API void LAYTAB2(int32_t* slot, char* code10);
OVT_API void GENLAY(int32_t* slot, char* code10);
OVT_API void MLVAL(char* code8, float* value, float* thickness);
OVT_API void NBSMLAY(int32_t* IntVal, float* RealVal, char* CodVal30, int32_t* CRWFLG);
OVT_API void BSMLAY(int32_t* component, int32_t* foundation, int32_t* kind, int32_t* openings, float* gross,
                    float* net, float* rsi);
OVT_API void NBSMLAYX(int32_t* IntVal10, float* RealVal10, char* CodVal30);
OVT_API void WINDOWCALC(char* code6, int32_t* units, float* width, float* height, float* tilt, float* leakage,
                        float* rsi, float* shgc, float* rating);
OVT_API int32_t Z7KERPASS(char* code6, float* rating, float* required, int32_t* applies);
OVT_API void WINPAR(char* code6, float* width, float* height, int32_t* horizontal, float* rsi, float* shgc);
OVT_API void WINPARM(char* code6, int32_t* units, float* width, float* height, int32_t* horizontal, float* rsi,
                     float* shgc);

// Calculation models: air leakage and ventilation.
OVT_API void CALCHK(const int32_t& op, int32_t& ok, int32_t& error);
OVT_API void CHECK_AS_OP();
OVT_API void FIX_AS_OP(float& area);
OVT_API int32_t OvtUpgradeLeakageArea(float& area);
OVT_API void BASELOADS(const int32_t& n, const int32_t& stoveFuel, const int32_t& dryerFuel, int32_t& vent,
                       float& BLDAY, float& part12, float& part13, float& part14, float& BLXTRA, float& stoveEnergy,
                       float& dryerEnergy);
OVT_API float ARCBAS(const int32_t& n, const int32_t& stoveOption, const int32_t& dryerOption);

// Calculation models: the balance, its zones and foundations.
OVT_API void CALZER();
OVT_API void BHB();
OVT_API void ATTICHL(const int32_t& m);
OVT_API void GARAGE_MANAGER(const int32_t& op, int32_t& status);
OVT_API void GARAGE_CHECK(int32_t& status);
OVT_API void GARAGE_WINDOWS(int32_t& group, const int32_t& metric, const int32_t& check);
OVT_API void BASEMENT_AREAS(const int32_t& i, const int32_t& trace);
OVT_API void BASEMENTHL(const int32_t& month, const int32_t& pass, int32_t& found, int32_t& init, float* RealXFR,
                        float* AIRXFR, ovt::BsmBalRecord& BSMBAL);
OVT_API void INIT_BASEMENTHL(float* RealXFR, ovt::BsmBalRecord& BSMBAL);
OVT_API void BASEMENT_BIN(const int32_t& trace, const float* AIRXFR, ovt::BsmBalRecord& BSMBAL);
OVT_API void BASEMENT2_Design_Heat_Loss_Gain(const int32_t& i, float* res, const int32_t& trace);
OVT_API void BasementU_Values(const int32_t& i, float& uAll, float& uFloor, float& gWall, float& gFloor,
                              const int32_t& trace);
OVT_API void BASESIMP(const int32_t& FndNum, const int32_t& NumCC, const float& Height, const float& Depth,
                      const float& Length, const float& Width, const float& OverLap, float& Rsi, const float& SoilK,
                      const float& Wtable);
OVT_API void CRAWLHL(const int32_t& month, const float& Qtank);
OVT_API void SLABHL();

// Calculation models: heating, hot water and equipment.
OVT_API void SpaceHT(const int32_t& m, const float& ua, int32_t& nbins, float& qsum);
OVT_API void HTEQUIP(int32_t& m, int32_t& hpflag, float& hours, float& ua);
OVT_API void HPBINS(int32_t& m, int32_t& hpflag, float& hours, float& ua);
OVT_API void BIENRG(int32_t& m, int32_t& hpflag, float& hours, float& ua);
OVT_API void DHWSYS(const int32_t& m);
OVT_API void DHWONE(const int32_t& m, const int32_t& s, const int32_t& kind, const int32_t& tank, const float& share,
                    const float& height);
OVT_API void DHWTWO(const int32_t& m, const int32_t& s1, const int32_t& s2, const int32_t& tank1, const int32_t& tank2,
                    const float& height);
OVT_API void SPCE03(const int32_t& function, int32_t* IntVal, float* RealVal);
OVT_API int32_t DHWCOMPLY(const int32_t& fuel, const int32_t& equipment, const float& EF, const float& V,
                          const float& R, const int32_t& units, float& loss, float& allowed);

// Calculation models: cooling and moist air.
OVT_API float HGVAP(const float& T);
OVT_API float HAIR(const float& T, const float& W);
OVT_API float CPAIR(const float& W);
OVT_API float PATM(const float& z);
OVT_API float PDRY(const float& W, const float& P);
OVT_API float RHOAIR(const float& T, const float& W, const float& z);
OVT_API float WFRWB(const float& twb, const float& tdb);
OVT_API void BYPASS_FACTOR_R(const float& vr, const float& capr, const float& shrr, float& bf, int32_t& ierr);
OVT_API float SENS_HEAT_RATIO(const float& cap, const float& v, const float& te, const float& we, const float& rho,
                              const float& bf, float& wl);
OVT_API float PART_LOAD_RATIO(const float& q, const float& cap, const float& fanq, const int32_t& mode);
OVT_API float Plf_Heat_Pump(const int32_t& k, const float& p);
OVT_API void ACPERF(const int32_t& ibin, const int32_t& dbg, const float& tin, float& wunused, const float& tout,
                    float& win, const float& qsens, const float& qlatg, const float& qfan, const int32_t& src,
                    const float& wout, const float& hfg, const float& minf, float& qlat, float& cap, float& rtf,
                    float& copx, const float& ewt);
OVT_API void ACPOLD(const int32_t& ibin, const int32_t& dbg, const float& tin, float& wunused, const float& tout,
                    float& wdry, float& win, float& shr, float& shr2, const float& qsens, const float& qlatg,
                    const float& qfan, const int32_t& src, const float& wout, const float& hfg, const float& minf,
                    const float& wfree, float& qlat, float& cap, float& rtf, float& copx, const float& ewt);
OVT_API void COILRT(const float& ratio, const float& flowr, const float& capr, const float& shrr, float& flow,
                    const float& fan, float& cap, float& shr, float& bf, float& fanh, float& dhad, float& mflow,
                    const int32_t& fanmode, int32_t& status);
OVT_API void COOLSET(int32_t& flag0, int32_t& m, int32_t& status);
OVT_API void COOLMON(int32_t& flag0, int32_t& m, int32_t& status);
OVT_API float PSYPSAT(const float& T);
OVT_API float PSYTSAT(const float& P);
OVT_API float PSYWRH(const float& TDB, const float& RH, const float& PB);
OVT_API float PSYTDP(const float& W, const float& PB);
OVT_API float PSYWTP(const float& TDB, float& TWB, const float& PB);
OVT_API float PSYTWD(const float& TDB, float& W, const float& PB);
OVT_API void PSYDBW(const int32_t& trace, const float& TDB, const float& PB, float& W, float& TWB, float& TDP);

// Calculation models: photovoltaics and the annual summary.
OVT_API void PVCALC();
OVT_API void PVMONRAD();
OVT_API void PVHOUR(const int32_t& point, const int32_t& month, const float& omega, const int32_t& trace,
                    float& result);
OVT_API void PVSUNPOS(const int32_t& month, const float& omega, float& zenith, float& direction);
OVT_API float PVCOSINC(const float& zenith, const float& direction, const float& slope, const float& psiP);
OVT_API float PVACOS(const float& x);
OVT_API void FULSUM(int32_t& status);
OVT_API void GHGSUM(const int32_t& hf);

// The base and upgrade cases.
OVT_API void MEMTRAN(const int32_t& op, int32_t& status);

// The quick-entry model and the house wizard.
OVT_API void QEMFUN(const int32_t& op, int32_t& status);
OVT_API void QEMCHK(const int32_t& op, int32_t& status);
OVT_API void QEMDFLT(const int32_t& function, int32_t& status);
OVT_API int32_t OvtQuickChoiceRefusal(const int32_t& element, const int32_t& value, char* text);
OVT_API int32_t OvtQuickModelRefusal(char* text);
OVT_API int32_t OvtQuickBasementCoverageRefusal(const int32_t* optionLines, const int32_t* codeLines,
                                                const int32_t* realLines, const int32_t* recordOptions, char* text,
                                                const int32_t& capacity);
OVT_API int32_t OvtQuickCodeRefusal(const int32_t& element, const char* code, char* text);
OVT_API int32_t OvtQuickMatchTwins(const int32_t& stage, const int32_t* optionLines, const int32_t* codeLines,
                                   const int32_t* realLines, char* text);
OVT_API void OvtQuickHeldEquipment(int32_t* held);
OVT_API int32_t OvtQuickMatchEquipment(const int32_t* held, const int32_t& library, const int32_t* optionLines,
                                       const int32_t* realLines, char* text);
OVT_API int32_t OvtQuickMatchWalkout(const int32_t* optionLines, const int32_t* realLines, char* text);
OVT_API int32_t OvtQuickMatchPages(const int32_t* optionLines, const int32_t* codeLines, const int32_t* realLines,
                                   const int32_t* flagLines, const int32_t* optionFlagLines,
                                   const int32_t* windowOptionLines, const int32_t* windowRealLines,
                                   const int32_t* windowCodeLines, const int32_t* recordOptions, char* text);
OVT_API void CHKLIBSTR(int32_t& bad);
OVT_API void LVUTIL(const int32_t& op, int32_t& status);
OVT_API void CHECKFOUNDATIONDETAILS(const int32_t& type);
OVT_API void CHECK_CEILING_HT(const int32_t& show, const float& height, float& total, int32_t& ok);
OVT_API void DIMENSIONSF(const int32_t& function, float& width, float& depth, float& area, float& perimeter,
                         int32_t& status);
OVT_API void TESTWALKOUT(const int32_t& iTyp, const float& L1, const float& L2, const float& L3, const float& L4,
                         const float& d1, const float& d2, const float& d3, const float& d4, const float& d5,
                         const float& H, int32_t& status);
OVT_API void WALKAREA(const int32_t& iTyp, const float& L1, const float& L2, const float& L3, const float& L4,
                      const float& d1, const float& d2, const float& d3, const float& d4, const float& d5,
                      const float& H, float* area, int32_t& status);
OVT_API void OVTWIZARD(const int32_t& iFun, int32_t& status);
OVT_API void OVTWIZ(const int32_t& iFun, int32_t& status);

// House files.
OVT_API void NEWHSE();
OVT_API void HSEHND(const int32_t& op, int32_t& success);
OVT_API void WHATVER(int32_t& result);
OVT_API void IMPORTDHF(int32_t& ok);
OVT_API void IMPORTHDF(int32_t& ok);

// Runs: the calculation, its checks and the case runs.
OVT_API void CALRPT(int32_t& op);
OVT_API void CHKPGMODE(int32_t& reset);
OVT_API void CHECKF326(int32_t& pass);
OVT_API void LV8IMPORT(const int32_t& op, int32_t& status);
OVT_API void LVFUN(const int32_t& op, int32_t& status);

// The house text report, its sections and the code texts it prints.
OVT_API void HSERPT(int32_t* unit);
OVT_API void RPTDRV(int32_t* op, char* name256, int32_t* ok);
OVT_API void RptHse(char* mark1);
OVT_API void RptSys(char* mark);
OVT_API void RptRmFnd(int32_t* metric, char* mark);
OVT_API void RptRoom(int32_t* metric, char* mark);
OVT_API void RptNrg(char* mark);
OVT_API void RptFuel(char* mark);
OVT_API void HERSSUM(char* mark, int32_t* metric);
OVT_API void WINRAT(int32_t* metric);
OVT_API void DHWCHK();
OVT_API void SEERCHK(int32_t* unit);
OVT_API void FuelRates();
OVT_API void RptLay(char* code10);
OVT_API void CodStr(char* code6, int32_t* n, char* lines, float* er, char* rtext64, int32_t* width);
OVT_API void StrStr(char* code10, int32_t* n, char* lines, int32_t* width);
OVT_API void LstStr(char* code3, int32_t* n, char* lines);
OVT_API void BsmStr7(char* code10, int32_t* n, char* lines, int32_t* width);
OVT_API void BsmStr5(char* code10, int32_t* n, char* lines, int32_t* width);
OVT_API void CodTxt(char* code10, char* text128);

// The results tables, supplementary tables and pass file of the report
// program, and the columns of the tables.
OVT_API void HOMRPT(int32_t* mnuIop, int32_t* status);
OVT_API void SupTxt(char* path256, int32_t* status);
OVT_API void FMTSPC();
OVT_API void TxtHdr();
OVT_API void TxtVal(int32_t* mode, int32_t* flag);
OVT_API void TSval1(int32_t* kind, char* text64, int32_t* len, float* real, int32_t* integer, int32_t* fmt);
// The exports' rows: a value writer receives each value of a row, its kind
// (1 text, 2 real, 3 integer), the 512-character text slot, the real and
// integer slots and its format number. TSrow hands the values of the
// current selection to the writer; CSrow those of the selected-variable
// export, whose writer is CSval2; FILEXP writes that export's row into the
// file named in HFILE1. TShdr builds the header line of the delimited
// exports in PFILE1 (ExpRow, RowLen) and TSval2, their value writer, appends
// each value to the data line.
typedef void (*OvtValueWriter)(int32_t* kind, char* text, float* real, int32_t* integer, int32_t* format);
OVT_API void TSrow(OvtValueWriter w, int32_t* iExtra, float* rExtra, char* text512, char* code6);
OVT_API void CSrow(OvtValueWriter w);
OVT_API void CSval2(int32_t* kind, char* text512, float* real, int32_t* integer, int32_t* format);
OVT_API void FILEXP(int32_t* status);
OVT_API void TShdr();
OVT_API void TSval2(int32_t* kind, char* text512, float* real, int32_t* integer, int32_t* format);
// The upgrade database export of CASFIL(1) with the other case CASFIL(2)
// (AUDECM CASFLG(k) = 1: the file's upgrade case) into the file named as
// CASFIL(1) with "TSV" for its last three characters; UPGRPT_MURB writes it
// from the house in memory and the caller's iExtra(23), rExtra(75), text
// and window code. status 1 when the file was written, else 0.
OVT_API void UPGRPT(int32_t* status);
OVT_API void UPGRPT_MURB(int32_t* iExtra, float* rExtra, char* text512, char* code6, int32_t* status);

// The comparison of up to four houses and its listing.
OVT_API void CMPHND(int32_t* op, int32_t* status);
OVT_API void CmpRun(int32_t* ok, int32_t* k);
OVT_API void GetCmp(int32_t* ok, int32_t* slot, int32_t* k);
OVT_API void CmpRpt();
OVT_API void CmpFmt(int32_t* msg, int32_t* n);

// The selection of an export from a selection list.
OVT_API void INISEL(int32_t* list);
// The exports' variable values: the most used window code of the house.
OVT_API void FAVORITEWINDOW(char* code6, int32_t* other);
// One range test of the checks of exported values, with its alert.
OVT_API void TSVRNG(int32_t* kind, int32_t* code, int32_t* low, int32_t* high, float* min, float* max,
                    int32_t* ivalue, float* rvalue, int32_t* flag);
// The range checks of the exported values of the house in the records (or,
// with iExtra(22) = -1, the load of their range table); iExtra holds at
// least 23 elements and rExtra at least 75.
OVT_API void TSVCHK(int32_t* status, int32_t* iExtra, float* rExtra);
// The batch export of the house file CASFIL(1) for the high-efficiency house
// standard: status 1 when its file was written.
OVT_API void Z7KEXPORT(int32_t* status);

// The economic analysis of two cases, and the element listing of a
// calculated house for research.
OVT_API void ECOHND(int32_t* op, int32_t* status);
OVT_API void ECOCHK(int32_t* check, int32_t* ok, int32_t* answer);
OVT_API void EcoZer(int32_t* j);
OVT_API void ExportEE();
OVT_API void ExportLay(int32_t* unit, int32_t* mode, char* code10);

// Ratings and the energy code: the home energy rating run and its passes,
// the rating reference house, the mode switch and the checks, the column
// of the energy-code tables, the percentage difference of the report and
// the rating reference house's envelope resistance.
OVT_API void HERSHAND(const int32_t& op, int32_t& status);
OVT_API void HERSCALRPT(int32_t& pass);
OVT_API void SETHERS(const int32_t& pass);
OVT_API void SETECD(const int32_t& iop);
OVT_API void ECCALRPT(int32_t& pass);
OVT_API void ECHAND(const int32_t& op, int32_t& status);
OVT_API void ECHECK(const int32_t& Iop, int32_t& status);
OVT_API void HERSCHECK(const int32_t& op, int32_t& status);
OVT_API void LocECode(const int32_t& iWth, int32_t& LocCol, int32_t* cases);
OVT_API float PCTDIF(const float& value, const float& reference, int32_t& verdict, const int32_t& sense);
OVT_API void HERSTAB(const int32_t& kind, float& rsi);
OVT_API void ECHSEHND(const int32_t& op, int32_t& ok);

// The energy-code compliance report and its section writers.
OVT_API void ECDRPT(int32_t* unit);
OVT_API void EcdRptEnv(char* cc);
OVT_API void EcdRptReq(char* cc);
OVT_API void EcdRptSys(char* cc);

// The utility-bill reconciliation: daily temperatures, the meters' series,
// fits and monthly rates, the comparison and its chart, and the meter
// operations.
OVT_API void GetTmp(const int32_t& unit, const int32_t& k, const char* file256, int32_t& status,
                    const int32_t& diag);
OVT_API void SynTmp(const int32_t& k, const int32_t& year, const char* name256, int32_t& status,
                    const int32_t& diag);
OVT_API void MetDoc(const int32_t& s, const int32_t& doc);
OVT_API void MtrLst(const int32_t& m);
OVT_API void REGSUM(const int32_t& n, const float* x, const float* y, float* stats);
OVT_API void MetCor(const int32_t& s, const int32_t& verbose);
OVT_API void MetFitDoc(const int32_t& s, const int32_t& n, const int32_t& day1, const int32_t* days,
                       const float* x, const float* y, const float* stats, const char* title80);
OVT_API void MetWin(int32_t& status, const int32_t& verbose);
OVT_API void MTRADV(const int32_t& s, const int32_t& verbose, int32_t& j, const int32_t& day1, const int32_t& day2,
                    float& value);
OVT_API float FUECNV(const int32_t& fuel, const int32_t& units);
OVT_API void MetPlt(const int32_t& op, const int32_t& fuel, const int32_t& show);
OVT_API void PltMtr(const int32_t& y1, const int32_t& m1, const int32_t& y2, const int32_t& m2, const float* metered,
                    const float* calculated, const char* title70, const char* ytitle70, const char* subtitle24,
                    int32_t& status);
OVT_API void PltMtr2(const int32_t& y1, const int32_t& m1, const int32_t& y2, const int32_t& m2, const float* metered,
                     const float* calculated, const char* title70, const char* ytitle70, const char* subtitle24,
                     int32_t& status);
OVT_API void PltMtr3(const int32_t& s, const int32_t& n, const int32_t& day1, const int32_t* days, const float* x,
                     const float* y, const float* stats);
OVT_API void CTYFR(const char* name20, char* out20);
OVT_API void METCAL(const int32_t& op, int32_t& status, const int32_t& diag);
OVT_API void RECDRV(const int32_t& recopt, int32_t* work, int32_t& status);
OVT_API void YRNAME(const int32_t& offset, const char* name20, char* newname20, int32_t& year, int32_t& status);
OVT_API void YRCOPY(const int32_t& k);
OVT_API void RECRPT();
OVT_API void RECONCILE(int32_t* op, void* recdat, int32_t* status);

// For the plain host alone: the language the home folder's language file
// names (0 English, 1 French), which a configuration read at start-up may
// have replaced.
OVT_API void OVTHOST_REMEMBERED_LANGUAGE(int32_t& language);
// For the plain host alone: the core's language IODFLT(6) written into the
// configuration file, the rest of the file kept as found (the whole
// configuration when there is none); status 0 or the failed I/O status.
OVT_API void OVTHOST_REMEMBER_LANGUAGE(int32_t& status);
// The house data check as the calculation run makes it, the house text
// report of the calculated house into a file, and the text of the report a
// run wrote last into a file.
OVT_API void OVTHOST_HSECHK(int32_t& mode, int32_t& units_status);
OVT_API void OVTHOST_REPORT(const char* path, int32_t& status);
OVT_API void OVTHOST_REPORT_TEXT(const char* path, int32_t& status);
// The line numbered message `number` writes without items, NUL-terminated,
// at most 255 characters.
OVT_API void OVTHOST_MESSAGE_LINE(const int32_t& number, char* line256);
OVT_API void OVTHOST_COMPARISON(const char* path, int32_t& status);
OVT_API void OVTHOST_RECONCILIATION_REPORT(void* recdat, const char* path, int32_t& status);
OVT_API void OVTHOST_ECONOMICS(const char* path, int32_t& status);
// The report's region name made from the house's station, as a report
// makes it, for a station saved as a user weather file (WTHAND op 5 fills a
// blank region from it).
OVT_API void OVTHOST_REPORT_REGION();
// Runs calculation(context); when the edition refused the house's program
// mode in it (the house set to the general mode, the core's box said so,
// nothing calculated), runs it once more, as a user calculates again.
OVT_API void OVTHOST_CALCULATE_AGAIN_AFTER_MODE_REFUSAL(void (*calculation)(void*), void* context);
// A copy of every record the house owns (the house file's records, the
// quick-entry model, meters, economics, results and the house's file
// names), and putting it back, which releases the copy.
struct OvtKeptHouse;
OVT_API OvtKeptHouse* OVTHOST_KEEP_HOUSE();
OVT_API void OVTHOST_PUT_HOUSE_BACK(OvtKeptHouse* kept);

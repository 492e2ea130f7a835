// The graphing library's routines that the core exports: the terminal layer
// (a vector graphics terminal on the host's virtual screen: pen, text cursor,
// modes, moves, lines, points, dashed lines and text, each turned into one
// primitive for the host), the coordinate windows and transformations on top
// of it, the graph settings block with its helpers, and the calendar
// arithmetic of calendar axes. Raster coordinates are signed 32-bit integers
// on the screen x 0..1023, y 0..780; every argument is passed by reference.
// The state lives in the records TK and AGSET (core/records/graphing_state.h).
#pragma once

#include <cstdint>

#include "core/export.h"

// Page and terminal state.
OVT_API void INITT(const int32_t& n);
OVT_API void TKRSET();
OVT_API void TKERAS();
OVT_API void TKNEWP();
OVT_API void TKREST();
OVT_API void TKPAGE();
OVT_API void TKBOX(const int32_t& x1, const int32_t& y1, const int32_t& x2, const int32_t& y2);
OVT_API void TKFLSH();
OVT_API void TKCELL(int32_t& width, int32_t& height);

// Modes.
OVT_API void TKBACK();
OVT_API void TKPNTM();
OVT_API void TKALFA();
OVT_API void TKCRET();
OVT_API void TKBELL();
OVT_API void TKLINR();
OVT_API void TKBKSP();
OVT_API void TKINCM();
OVT_API void TKVECM();
OVT_API void TKANMD();

// Raster vectors, moves, lines, points and dashed lines.
OVT_API void TKVXY(const int32_t& x, const int32_t& y);
OVT_API void TKPNT(const int32_t& x, const int32_t& y);
OVT_API void TKMOVE(const int32_t& x, const int32_t& y);
OVT_API void TKDRAW(const int32_t& x, const int32_t& y);
OVT_API void TKMOVS(const int32_t& dx, const int32_t& dy);
OVT_API void TKDRWS(const int32_t& dx, const int32_t& dy);
OVT_API void TKPNTS(const int32_t& x, const int32_t& y);
OVT_API void TKPNRS(const int32_t& dx, const int32_t& dy);
OVT_API void TKDASH(const int32_t& code);
OVT_API void TKDSHL(const int32_t& x, const int32_t& y);
OVT_API void TKDSHS(const int32_t& x, const int32_t& y, const int32_t& code);
OVT_API void TKDSRS(const int32_t& dx, const int32_t& dy, const int32_t& code);

// Text. Texts are 70 characters (TKTEXT, TKOTRM) or n characters.
OVT_API void TKTEXT(const int32_t& x, const int32_t& y, const char* text70, const int32_t& vertical);
OVT_API void TKCHAR(const int32_t& code);
OVT_API void TKCHRU(const int32_t& code);
OVT_API void TKCHRX(const int32_t& code);
OVT_API void TKASCI(const int32_t& n, const int32_t* codes);
OVT_API void TKNEWL();
OVT_API void TKLF();
OVT_API void TKNONG(int32_t& i);
OVT_API void TKASC0(const int32_t& n, const int32_t* codes);
OVT_API void AGASC0(const int32_t& n, const int32_t* codes);
OVT_API void TKOTXT(const int32_t& n, const char* text);
OVT_API void TKOTRM(const int32_t& n, const char* text70);
OVT_API void TKINBF(const int32_t& n, int32_t* codes);
OVT_API void TKIN1(int32_t& code);
OVT_API void TKINTX(const int32_t& n, char* text);
OVT_API void TKINTB(const int32_t& n, char* text);

// Coordinate windows and transformations.
OVT_API void TKVWIN(const float& xmin, const float& xmax, const float& ymin, const float& ymax);
OVT_API void TKVWRG(const float& xmin, const float& xrange, const float& ymin, const float& yrange);
OVT_API void TKSWIN(const int32_t& ixmin, const int32_t& ixmax, const int32_t& iymin, const int32_t& iymax);
OVT_API void TKSWRG(const int32_t& ixmin, const int32_t& ixrange, const int32_t& iymin, const int32_t& iyrange);
OVT_API void TKLOGT(const int32_t& code);
OVT_API void TKPOLR(const float& startAngle, const float& endAngle, const float& radiusOffset);
OVT_API void TKPOLS();
OVT_API void TKROT(const float& degrees);
OVT_API void TKSCAL(const float& scale);
OVT_API void TKXFRM();
OVT_API void TKV2R(const float& x, const float& y, int32_t& ix, int32_t& iy);
OVT_API void TKR2V(const int32_t& ix, const int32_t& iy, float& x, float& y);
OVT_API void TKINSD(const float& x, const float& y);
OVT_API void TKCLIP(const float* a4, float* b4);
OVT_API void TKV2RC(const int32_t& flag, const float& x, const float& y, int32_t& ix, int32_t& iy);
OVT_API void TKVPOS();
OVT_API void TKREL(const float& dx, const float& dy, float& x, float& y);

// Drawing in virtual coordinates, absolute and relative.
OVT_API void TKMOVA(const float& x, const float& y);
OVT_API void TKMOVR(const float& dx, const float& dy);
OVT_API void TKDRWA(const float& x, const float& y);
OVT_API void TKDRWR(const float& dx, const float& dy);
OVT_API void TKPNTA(const float& x, const float& y);
OVT_API void TKPNTR(const float& dx, const float& dy);
OVT_API void TKDSHA(const float& x, const float& y, const int32_t& code);
OVT_API void TKDSHR(const float& dx, const float& dy, const int32_t& code);
OVT_API void TKDRWP(const float& x, const float& y);
OVT_API void TKDRPR(const float& dx, const float& dy);
OVT_API void TKDSHP(const float& x, const float& y, const int32_t& code);
OVT_API void TKDSPR(const float& dx, const float& dy, const int32_t& code);
OVT_API void TKSAVE(float* words60);
OVT_API void TKLOAD(const float* words60);

// The graph settings block.
OVT_API void BINITT();
OVT_API void AGSTOR(const int32_t& k, const float& value);
OVT_API float AGFTCH(const int32_t& k);
OVT_API int32_t AGGIDX(const int32_t& j);
OVT_API int32_t AGXIDX(const int32_t& j);
OVT_API int32_t AGYIDX(const int32_t& j);
OVT_API int32_t AGOTHR(const int32_t& axis);
OVT_API float AGFLOR(const float& a, const float& b);
OVT_API float AGCEIL(const float& a, const float& b);
OVT_API float AGTABU(const float& v, const float* table, int32_t& i, const int32_t& column);
OVT_API float AGTABD(const float& v, const float* table, int32_t& i, const int32_t& column);
OVT_API int32_t AGITBU(const int32_t& v, const int32_t* table, int32_t& i, const int32_t& start);
OVT_API int32_t AGITBD(const int32_t& v, const int32_t* table, int32_t& i, const int32_t& start);
OVT_API void AGHTXT(const int32_t& x, const int32_t& y, const int32_t& n, const int32_t* codes);
OVT_API void AGREGN(const int32_t& n);
OVT_API void AGRECV(const int32_t& k);
OVT_API void AGUSER(const float& x, const float& y, const int32_t& i);
OVT_API void AGDUMP();
OVT_API void AGCSTR(const int32_t* counted);

// Axis ranges: rounded range, intervals and minor ticks of a numeric or a
// calendar axis, and the raster extent of a tick mark.
OVT_API void AGNICE(const int32_t& axis);
OVT_API void AGCALR(const int32_t& axis);
OVT_API void AGTKEX(const int32_t& c, const int32_t& far, const int32_t& h, const int32_t& style, int32_t& lo,
                    int32_t& hi);

// Axis layout: data kind and range from the series, tick computation, label
// format and spacing, tick mark extents, and all of it for both axes.
OVT_API void AGCHEK(const float* xdata, const float* ydata);
OVT_API void AGCKND(const int32_t& axis, const float* series);
OVT_API void AGDRNG(const int32_t& axis, const float* series);
OVT_API void AGMNMX(const float* series, float& low, float& high);
OVT_API void AGUMNX(const float* series, float& low, float& high);
OVT_API void AGTICK(const int32_t& axis);
OVT_API void AGLFMT(const int32_t& axis);
OVT_API void AGDIGN(const int32_t& axis);
OVT_API void AGLSPC(const int32_t& axis);
OVT_API void AGTIKX(const int32_t& axis);

// Tick label numbers as fields of character codes written from the right:
// integer, fixed-point, exponent forms and powers of ten as texts.
OVT_API void AGLNUM(const float& value, const int32_t& width, const int32_t& axis, int32_t* field,
                    const int32_t& fill);
OVT_API void AGDIGS(const float& value, const int32_t& width, int32_t* field, const int32_t& fill);
OVT_API void AGFMTF(const float& value, const int32_t& width, int32_t& decimals, int32_t* field, const int32_t& fill);
OVT_API void AGEXPO(const float& value, const int32_t& width, const int32_t& decimals, int32_t& exponent);
OVT_API void AGFMTE(const float& value, const int32_t& width, int32_t& decimals, int32_t* field, const int32_t& fill);
OVT_API void AGFMTR(const float& value, const int32_t& width, int32_t& decimals, int32_t* field, const int32_t& fill);
OVT_API void AGPOWT(const int32_t& axis, const int32_t& power, int32_t* field, const int32_t& width,
                    const int32_t& fill);

// Curves, markers and bars. Series are in one of the forms: a count and
// the values, -1 evenly spaced, -2 calendar, below that a user form.
OVT_API void AGCURV(const float* xseries, const float* yseries);
OVT_API float AGPVAL(const float* series, const int32_t& n, const int32_t& form);
OVT_API void AGFORM(const float* series, int32_t& form);
OVT_API void AGUPNT(const float* series, const int32_t& n, float& value);
OVT_API void AGMARK(const int32_t& number);
OVT_API void AGSHAD(const int32_t& x1, const int32_t& y1, const int32_t& x2, const int32_t& y2, const int32_t& shade,
                    const int32_t& spacing);
OVT_API void AGSYMB(const float& x, const float& y, const int32_t& n);
OVT_API void AGFILL(const float& x, const float& y, const int32_t& mode);
OVT_API void AGUSYM(const float& x, const float& y, const int32_t& number);
OVT_API void AGSPCL(const int32_t& number);
OVT_API void AGMOVE(const float& x, const float& y);
OVT_API void AGDRWM(const float& x, const float& y);
OVT_API void AGUDRW(const float& x, const float& y);

// The complete graph: windows, first curve, axes, labels and titles.
OVT_API void AGPLOT(const float* xseries, const float* yseries);
OVT_API void AGWIND();
OVT_API void AGAXES();
OVT_API void AGLOGM(const int32_t& axis, const float& start, const float& length, const int32_t& from,
                    const int32_t& to);
OVT_API void AGLABS(const int32_t& axis);
OVT_API void AGTITL(const int32_t& axis, const int32_t& position, const int32_t& kind, const int32_t& x,
                    const int32_t& y);
OVT_API void AGULAB(const float& value, const int32_t& width, const int32_t& axis, int32_t* codes);
OVT_API void AGFRAM();

// Setters of the graph settings block: general words, per-axis words
// (values out of a word's range leave it unchanged), bar presets, screen
// windows, data ranges, and the copy of the whole block.
OVT_API void AGLINE(const int32_t& mode);
OVT_API void AGSYMN(const int32_t& number);
OVT_API void AGSFRQ(const int32_t& every);
OVT_API void AGMISS(const float& threshold);
OVT_API void AGNPTS(const int32_t& points);
OVT_API void AGSTEP(const int32_t& step);
OVT_API void AGBARS(const float& spacing);
OVT_API void AGBARW(const float& width);
OVT_API void AGVBRS(const int32_t& shade, const int32_t& width, const int32_t& spacing);
OVT_API void AGHBRS(const int32_t& shade, const int32_t& width, const int32_t& spacing);
OVT_API void AGXRND(const int32_t& v);
OVT_API void AGXZER(const int32_t& v);
OVT_API void AGXPOS(const int32_t& v);
OVT_API void AGXKND(const int32_t& v);
OVT_API void AGXDEN(const int32_t& v);
OVT_API void AGXINT(const int32_t& v);
OVT_API void AGXTKL(const int32_t& v);
OVT_API void AGXTKS(const int32_t& v);
OVT_API void AGXMIN(const int32_t& v);
OVT_API void AGXMNS(const int32_t& v);
OVT_API void AGXDKD(const int32_t& v);
OVT_API void AGXLWD(const int32_t& v);
OVT_API void AGXPWS(const int32_t& v);
OVT_API void AGYRND(const int32_t& v);
OVT_API void AGYZER(const int32_t& v);
OVT_API void AGYPOS(const int32_t& v);
OVT_API void AGYKND(const int32_t& v);
OVT_API void AGYDEN(const int32_t& v);
OVT_API void AGYINT(const int32_t& v);
OVT_API void AGYTKL(const int32_t& v);
OVT_API void AGYTKS(const int32_t& v);
OVT_API void AGYMIN(const int32_t& v);
OVT_API void AGYMNS(const int32_t& v);
OVT_API void AGYDKD(const int32_t& v);
OVT_API void AGYLWD(const int32_t& v);
OVT_API void AGYPWS(const int32_t& v);
OVT_API void AGXPSF(const int32_t& n);
OVT_API void AGYPSF(const int32_t& n);
OVT_API void AGXSCR(const int32_t& low, const int32_t& high);
OVT_API void AGYSCR(const int32_t& low, const int32_t& high);
OVT_API void AGXRNG(const float& low, const float& high);
OVT_API void AGYRNG(const float& low, const float& high);
OVT_API void AGXCLR();
OVT_API void AGYCLR();
OVT_API void AGGETB(float* block);
OVT_API void AGPUTB(const float* block);

// Logarithmic and polar virtual windows, unit scales, conversions between
// integer and real pairs, and codes written one under another.
OVT_API void AGVWLG(const float& xmin, const float& xmax, const float& ymin, const float& ymax, const int32_t& n);
OVT_API void AGVWPL(const float& xmin, const float& xmax, const float& p, const float& ymin, const float& ymax,
                    const float& q);
OVT_API void AGTK11();
OVT_API void AGI2R(const int32_t& i, const int32_t& j, float& x, float& y);
OVT_API void AGR2I(const float& x, const float& y, int32_t& i, int32_t& j);
OVT_API void AGCODS(const int32_t& n, const int32_t* codes);

// Stroke text: n codes drawn by a font routine as lines, with x and y scales
// and a slant (the height over which a character leans one unit; 0 upright).
// The font routines draw the codes of the last AGSTRK (one code at unit
// scale when called alone); a code without a glyph rings the bell.
// AGSTK1 holds the Roman characters 32..126, AGSTK2 the Greek capitals on
// the codes of their Latin letters.
extern "C" typedef void (*AgStrokeFont)(const int32_t* codes);
OVT_API void AGSTRK(const int32_t& n, const int32_t* codes, AgStrokeFont font, const float& xScale,
                    const float& yScale, const float& slant);
OVT_API void AGSTK1(const int32_t* codes);
OVT_API void AGSTK2(const int32_t* codes);

// Labels: calendar names and justification.
OVT_API void AGCLBL(const float& v, const int32_t& n, const int32_t& kind, int32_t* codes);
OVT_API void AGJUST(const int32_t& n, const int32_t* codes, const int32_t& justification, const int32_t& fill,
                    int32_t& count, int32_t& offset);

// Calendar arithmetic: day 1 is 1 January 1901.
OVT_API void AGLEAP(const int32_t& year);
OVT_API void AGDAYN(const int32_t& year, const int32_t& dayOfYear, int32_t& dayNumber);
OVT_API void AGDATE(int32_t& year, int32_t& dayOfYear, const int32_t& dayNumber);
OVT_API void AGMNTH(const int32_t& year, const int32_t& dayOfYear, int32_t& yearOut, int32_t& month,
                    int32_t& dayOfMonth);
OVT_API void AGMDAY(int32_t& yearOut, int32_t& dayOfYear, const int32_t& year, const int32_t& month,
                    const int32_t& dayOfMonth);
OVT_API void AGMTIK(const int32_t& axis, const int32_t& baseYear, const float& month, int32_t& position);
// Calendar ranges in units counted from 0 (kind 234 and -234 set and clear
// the month option), and the day numbers of a short-form calendar series.
OVT_API void AGCALC(float& lo, float& hi, const int32_t& kind, const int32_t& forward);
OVT_API float AGCPT(const float* series, const int32_t& n);
OVT_API void AGCRNG(const float* series, float& lo, float& hi);
OVT_API void AGCTIK(const int32_t& axis, const int32_t& dayNumber, int32_t& position);

// tableta.cpp - the pointer source: mouse mode, the tablet's configuration,
// its contexts and packets.
#define MODULO_FUENTE "tableta (DIALOGOS)"

#include "tableta.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bkteclado.h"
#include "bucledlg.h"
#include "plat_pantalla.h"
#include "raton.h"
#include "veassert.h"
#include "velkfile.h"
#include "velkio.h"
#include "velkspy.h"
#include "velkstr.h"

// Bounds the memory lee_fichero gathers. The test follows each append, so the text can pass the
// limit by at most one read buffer before the file is refused.
#define MAX_FICHERO (1L << 20)   // a configuration file is never larger

// 0 while the mouse is the pointer, -1 while the tablet is. td_configura sets -1 before it tries
// the contexts and td_modo_raton puts 0 back if they do not open.
static int32_t s_modo = 0;
static int16_t s_abiertos = FALSO;
static char s_ninguno = TD_NINGUNO, s_siempre = TD_SIEMPRE, s_sincambio = TD_SINCAMBIO;
// Context, position and button of the last packet, written by td_lee_paquete. The context is 0
// until a packet arrives and again after td_cierra; td_tableta_a_real relies on it to know which
// area a point belongs to.
static plat_hctx_t s_pcontexto = 0;
static int32_t s_px = 0, s_py = 0;
static char s_pboton = '0';
static td_func_paquete_t s_funcPaquete = NULL;
static td_areas_t s_areas = {1, 0, 0, 0, 0, TD_ZONA_DEFECTO, TD_ZONA_DEFECTO, 0, 0, NULL};

static void pon_codigos(void)
{
    s_ninguno = TD_NINGUNO;
    s_siempre = TD_SIEMPRE;
    s_sincambio = TD_SINCAMBIO;
}

td_areas_t *td_Areas(void) { return &s_areas; }
int32_t td_modo(void) { return s_modo; }
BOOL td_contextos_abiertos(void) { return s_abiertos; }
char td_boton_ninguno(void) { return s_ninguno; }
char td_boton_siempre(void) { return s_siempre; }
char td_boton_sin_cambio(void) { return s_sincambio; }

/* ---------------------------------------------------------------- tablet services */

BOOL td_hay_tableta_instalada(void) { return plat_wt_info(0, 0, NULL) != 0 ? CIERTO : FALSO; }
// No error box for a missing driver file is ever shown here, so the silent
// form asks the same.
BOOL td_hay_tableta_instalada_silencio(void) { return td_hay_tableta_instalada(); }

// Takes the extent from the tablet's default context. On FALSO the two outputs are left as they
// were, which is why td_lee_configuracion sets its variables to 0 first.
BOOL td_extension_tableta(int32_t *xmax, int32_t *ymax)
{
    plat_wt_contexto_t lc = {};
    if (plat_wt_info(PLAT_WTI_DEFCONTEXT, 0, &lc) == 0) return FALSO;
    if (xmax != NULL) *xmax = lc.lcInExtX;
    if (ymax != NULL) *ymax = lc.lcInExtY;
    return CIERTO;
}

// Starts from the tablet's default context and changes only what the program needs, so the
// remaining fields keep the driver's values. The in rectangle is the part of the tablet surface
// covered, the out rectangle the range its packets are scaled to. Returns 0 when there is no
// default context to start from.
plat_hctx_t td_abre_contexto(int32_t inOrgX, int32_t inOrgY, int32_t inExtX, int32_t inExtY, int32_t outOrgX,
                             int32_t outOrgY, int32_t outExtX, int32_t outExtY, BOOL pantalla)
{
    plat_wt_contexto_t lc = {};
    if (plat_wt_info(PLAT_WTI_DEFCONTEXT, 0, &lc) == 0) return 0;
    snprintf(lc.lcName, sizeof lc.lcName, "VELK-%x",
             static_cast<unsigned>(reinterpret_cast<uintptr_t>(bucle_GetVentanaPrincipal())));
    lc.lcOptions |= pantalla ? PLAT_CXO_PEN : PLAT_CXO_MESSAGES;
    lc.lcMsgBase = PLAT_WT_PACKET;
    lc.lcPktData = lc.lcMoveMask = PLAT_PK_CONTEXT | PLAT_PK_BUTTONS | PLAT_PK_X | PLAT_PK_Y;
    // Buttons in relative mode: pkButtons then carries the number of the button that changed and
    // the kind of change, not a mask of pressed buttons. td_lee_paquete decodes that form, so the
    // two must change together.
    lc.lcPktMode |= PLAT_PK_BUTTONS;
    // Releases are reported for the same buttons as presses.
    lc.lcBtnUpMask = lc.lcBtnDnMask;
    lc.lcInOrgX = inOrgX;
    lc.lcInOrgY = inOrgY;
    lc.lcInExtX = inExtX;
    lc.lcInExtY = inExtY;
    lc.lcOutOrgX = outOrgX;
    lc.lcOutOrgY = outOrgY;
    lc.lcOutExtX = outExtX;
    lc.lcOutExtY = outExtY;
    return plat_wt_abre(bucle_GetVentanaPrincipal(), &lc, CIERTO);
}

// Maps the screen zone onto the screen's size in pixels. An empty or inverted zone is refused
// before the tablet is asked, and the handle already stored in the configuration then stays
// unchanged.
BOOL td_abre_contexto_pantalla(td_areas_t *a)
{
    ASERTO_TEXTO(a->xepant > a->xopant && a->yepant > a->yopant,
                 "areas->xepant > areas->xopant && areas->yepant > areas->yopant");
    if (a->xepant <= a->xopant || a->yepant <= a->yopant) return FALSO;
    a->areaTabletaPantalla = td_abre_contexto(a->xopant, a->yopant, a->xepant - a->xopant, a->yepant - a->yopant, 0, 0,
                                              plat_metrica_sistema(PLAT_SM_CXSCREEN),
                                              plat_metrica_sistema(PLAT_SM_CYSCREEN), CIERTO);
    return a->areaTabletaPantalla != 0 ? CIERTO : FALSO;
}

// The out extent equals the in extent, so there is no scaling, only a shift: for an area from 2000
// to 5000 in x, tablet position 2300 arrives as 300. The calibration points are relative to the
// same corner, so the coefficients apply to packets directly.
static plat_hctx_t abre_area(td_area_t *ar)
{
    return td_abre_contexto(ar->xo, ar->yo, ar->xe - ar->xo, ar->ye - ar->yo, 0, 0, ar->xe - ar->xo, ar->ye - ar->yo,
                            FALSO);
}

BOOL td_abre_contextos(td_areas_t *a)
{
    // The screen zone goes first and its failure ends the attempt, so on FALSO no area context has
    // been opened and there is nothing to undo.
    if (!td_abre_contexto_pantalla(a)) return FALSO;
    for (int16_t i = 0; i < a->numAreas; i++) {
        a->area[i].areaTableta = abre_area(&a->area[i]);
        ASERTO_TEXTO(a->area[i].areaTableta != 0, "areas->area[i].areaTableta != NULL");
    }
    return CIERTO;
}

// Each handle is set to 0 once closed. td_libera asserts exactly that of the areas, so this has to
// come before the array is freed.
void td_cierra_contextos(td_areas_t *a)
{
    ASERTO_TEXTO(a->areaTabletaPantalla != 0, "areas->areaTabletaPantalla != NULL");
    if (a->areaTabletaPantalla != 0) plat_wt_cierra(a->areaTabletaPantalla);
    a->areaTabletaPantalla = 0;
    for (int16_t i = 0; i < a->numAreas; i++) {
        ASERTO_TEXTO(a->area[i].areaTableta != 0, "areas->area[i].areaTableta != NULL");
        if (a->area[i].areaTableta != 0) plat_wt_cierra(a->area[i].areaTableta);
        a->area[i].areaTableta = 0;
    }
}

void td_activa_contextos(td_areas_t *a, BOOL activo)
{
    for (int16_t i = 0; i < a->numAreas; i++) {
        plat_wt_habilita(a->area[i].areaTableta, activo);
        if (activo) plat_wt_superpone(a->area[i].areaTableta, CIERTO);
    }
    plat_wt_habilita(a->areaTabletaPantalla, activo);
    // The screen zone is raised after the areas, so that it is the last one brought to the top
    // where rectangles overlap.
    if (activo) plat_wt_superpone(a->areaTabletaPantalla, CIERTO);
}

void td_activa(BOOL activo)
{
    if (s_abiertos) td_activa_contextos(&s_areas, activo);
}

// Reads the device and the handles from s_areas, so it must run before the configuration is
// replaced or its areas freed. It also forgets the last packet, so that td_tableta_a_real answers
// FALSO until a new one is read. The mode is left as it was.
void td_cierra(void)
{
    if (s_areas.Raton == 0 && s_abiertos) td_cierra_contextos(&s_areas);
    s_px = s_py = 0;
    s_pcontexto = 0;
    s_pboton = '0';
    s_abiertos = FALSO;
}

void td_pon_funcion_paquete(td_func_paquete_t funcion) { s_funcPaquete = funcion; }

/* ---------------------------------------------------------------- set-up */

void td_modo_raton(void)
{
    // Only the flag is cleared here, no context is closed; contexts that are open have to go
    // through td_cierra first.
    s_modo = 0;
    s_abiertos = FALSO;
    rat_Inicializa();
    pon_codigos();
}

// Solves the similarity from the differences between the two points, then fixes C and D so that
// the first point maps exactly. Example: tablet (0, 0) and (100, 0) with real (0, 0) and (0, 50)
// give dx = -100, dY = -50 and den = 10000, hence A = 0 and B = -0.5; the second point then yields
// X = 0 and Y = 0.5 * 100 = 50, a quarter turn at half scale.
void td_coeficientes(int32_t tx1, int32_t ty1, int32_t tx2, int32_t ty2, double X1, double Y1, double X2, double Y2,
                     double *A, double *B, double *C, double *D)
{
    double dx = static_cast<double>(tx1) - tx2, dy = static_cast<double>(ty1) - ty2;
    double dX = X1 - X2, dY = Y1 - Y2;
    double den = dx * dx + dy * dy;
    ASERTO_TEXTO(den != 0, "den != 0.");
    double a = 0, b = 0;
    if (den != 0) {   // equal points: every point goes to the first point's coordinates
        a = (dX * dx + dY * dy) / den;
        b = (dX * dy - dx * dY) / den;
    }
    *A = a;
    *B = b;
    *C = X1 - a * tx1 - b * ty1;
    *D = Y1 - a * ty1 + b * tx1;
}

// Brings the device in line with s_areas: the tablet is used only if the configuration asks for
// it, one answers and the screen zone opens; otherwise the mouse is. Raton itself is not altered
// by the fallback, so a later save still says Tableta. It opens contexts without closing earlier
// ones, so td_cierra must come first.
void td_configura(void)
{
    td_areas_t *a = &s_areas;
    if (a->Raton) {
        td_modo_raton();
    } else if (td_hay_tableta_instalada_silencio()) {
        s_modo = -1;
        s_abiertos = td_abre_contextos(a);
        if (!s_abiertos) td_modo_raton();   // the mouse takes over
    } else {
        td_modo_raton();
    }
    pon_codigos();
    // Worked out in mouse mode too, since the coefficients are not kept in the file and depend
    // only on the calibration points.
    for (int16_t i = 0; i < a->numAreas; i++) {
        td_area_t *r = &a->area[i];
        td_coeficientes(r->tx1, r->ty1, r->tx2, r->ty2, r->X1, r->Y1, r->X2, r->Y2, &r->A, &r->B, &r->C, &r->D);
    }
}

// Call it after td_cierra: the handles live inside the array freed here. Pointer and count are
// cleared together, so a second call does nothing.
void td_libera(void)
{
    for (int16_t i = 0; i < s_areas.numAreas; i++)
        ASERTO_TEXTO(s_areas.area[i].areaTableta == 0, "areas->area[i].areaTableta == NULL");
    if (s_areas.area != NULL) mem_free(s_areas.area);
    s_areas.area = NULL;
    s_areas.numAreas = 0;
}

void td_fin(void)
{
    if (s_modo != 0) td_cierra();
}

/* ---------------------------------------------------------------- the file */

namespace {
// The values of the file, line by line, comments dropped.
struct lector_t {
    std::vector<std::string> lineas;
    size_t actual = 0;
    const char *motivo = NULL;

    // Gives the next line that still holds something after its comment and leading blanks are cut:
    // "0 0 1000 1000; Zona Pantalla" gives "0 0 1000 1000". Trailing blanks and the carriage
    // return may remain; the number readers stop before them and lee_fichero trims the device word
    // itself.
    BOOL linea(std::string *l)
    {
        while (actual < lineas.size()) {
            std::string s = lineas[actual++];
            size_t p = s.find(';');
            if (p != std::string::npos) s.erase(p);
            size_t a = s.find_first_not_of(" \t\r");
            if (a == std::string::npos) continue;   // blank lines carry nothing
            s.erase(0, a);
            *l = s;
            return CIERTO;
        }
        motivo = "fin de fichero";
        return FALSO;
    }
    // n whole numbers of one line.
    BOOL enteros(int n, int32_t *v)
    {
        std::string l;
        if (!linea(&l)) return FALSO;
        const char *p = l.c_str();
        for (int i = 0; i < n; i++) {
            char *fin;
            errno = 0;
            long x = strtol(p, &fin, 10);
            // No progress means that the line has fewer than n numbers or holds something else:
            // "10 20" read for four fails at the third. errno catches values beyond long, and the
            // explicit range those that fit a 64-bit long but not int32_t. Text after the n-th
            // number is ignored.
            if (fin == p || errno != 0 || x < INT32_MIN || x > INT32_MAX) {
                motivo = "numero entero no valido";
                return FALSO;
            }
            v[i] = static_cast<int32_t>(x);
            p = fin;
        }
        return CIERTO;
    }
    BOOL reales(int n, double *v)
    {
        std::string l;
        if (!linea(&l)) return FALSO;
        const char *p = l.c_str();
        for (int i = 0; i < n; i++) {
            char *fin;
            double x = strtod(p, &fin);   // the program runs in the "C" locale
            // The finite test rejects overflow such as 1e999, which strtod returns as infinity,
            // and also the words "inf" and "nan", which it accepts as numbers.
            if (fin == p || !std::isfinite(x)) {
                motivo = "numero real no valido";
                return FALSO;
            }
            v[i] = x;
            p = fin;
        }
        return CIERTO;
    }
};
}   // namespace

// Reads the file into a (Raton, zone, areas); FALSO with the reason when damaged.
static BOOL lee_fichero(FILE *f, td_areas_t *a, const char **motivo)
{
    lector_t lec;
    std::string todo;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) {
        todo.append(buf, n);
        if (todo.size() > MAX_FICHERO) {
            *motivo = "fichero demasiado grande";
            return FALSO;
        }
    }
    // Byte 1A (Ctrl-Z) is the end mark of DOS text files; what follows it is not read.
    size_t z = todo.find('\x1A');
    if (z != std::string::npos) todo.erase(z);
    size_t ini = 0;
    // With <= a last line without a line feed is kept and an empty text gives one empty line. The
    // loop ends because ini becomes size + 1: for "a\nb", of size 3, it takes the values 0, 2 and
    // 4.
    while (ini <= todo.size()) {
        size_t fin = todo.find('\n', ini);
        if (fin == std::string::npos) fin = todo.size();
        lec.lineas.push_back(todo.substr(ini, fin - ini));
        ini = fin + 1;
    }
    std::string palabra;
    if (!lec.linea(&palabra)) {
        *motivo = lec.motivo;
        return FALSO;
    }
    palabra.erase(palabra.find_last_not_of(" \t\r") + 1);
    if (cad_cadenas_compara(palabra.c_str(), "Raton") == 0) a->Raton = 1;
    else if (cad_cadenas_compara(palabra.c_str(), "Tableta") == 0) a->Raton = 0;
    else {
        // An unknown device word is not treated as damage: after the warning the mouse is chosen
        // and the rest of the file is still read and checked.
        aviso_interno("#801#", CIERTO, palabra.c_str(), "Raton", "Tableta");
        a->Raton = 1;
    }
    int32_t z4[4], num;
    if (!lec.enteros(4, z4) || !lec.enteros(1, &num)) {
        *motivo = lec.motivo;
        return FALSO;
    }
    if (z4[2] <= z4[0] || z4[3] <= z4[1]) {
        *motivo = "zona de pantalla vacia";
        return FALSO;
    }
    // Checked before the vector is sized from it; the upper bound also makes the later conversion
    // to int16_t exact.
    if (num < 0 || num > TD_MAX_AREAS) {
        *motivo = "numero de areas fuera de rango";
        return FALSO;
    }
    a->xopant = z4[0];
    a->yopant = z4[1];
    a->xepant = z4[2];
    a->yepant = z4[3];
    std::vector<td_area_t> areas(static_cast<size_t>(num));
    for (auto &ar : areas) {
        std::string zona;
        int32_t r[4], t[4];
        double c[4];
        // The title line of each area must be there, but its text is not looked at. The || order
        // is the file's order, and the first reading that fails leaves its reason in lec.motivo.
        if (!lec.linea(&zona) || !lec.enteros(4, r) || !lec.enteros(4, t) || !lec.reales(4, c)) {
            *motivo = lec.motivo;
            return FALSO;
        }
        if (r[2] <= r[0] || r[3] <= r[1]) {
            *motivo = "area vacia";
            return FALSO;
        }
        // Equal points would make the denominator in td_coeficientes zero, so they are refused
        // here.
        if (t[0] == t[2] && t[1] == t[3]) {
            *motivo = "puntos de calibracion iguales";
            return FALSO;
        }
        // The values follow the field order of td_area_t, where each tablet point is followed by
        // its real coordinates, unlike the file, which groups them by line. The coefficients stay
        // 0 until td_configura, and the handle 0 means closed.
        ar = td_area_t{r[0], r[1], r[2], r[3], t[0], t[1], c[0], c[1], t[2], t[3], c[2], c[3], 0, 0, 0, 0, 0};
    }
    // The array is allocated only after every check has passed, so a refused file leaves nothing
    // for the caller to free.
    a->numAreas = static_cast<int16_t>(num);
    a->area = NULL;
    if (num > 0) {
        a->area = static_cast<td_area_t *>(mem_calloc(static_cast<size_t>(num), sizeof(td_area_t)));
        memcpy(a->area, areas.data(), static_cast<size_t>(num) * sizeof(td_area_t));
    }
    return CIERTO;
}

// The mouse is the device even when a tablet is present; the zone then covers the whole tablet,
// ready for a later change of device.
static void por_defecto(td_areas_t *a, BOOL hayTableta, int32_t xmax, int32_t ymax)
{
    a->Raton = 1;
    a->xopant = a->yopant = 0;
    a->xepant = hayTableta ? xmax : TD_ZONA_DEFECTO;
    a->yepant = hayTableta ? ymax : TD_ZONA_DEFECTO;
    a->numAreas = 0;
    a->area = NULL;
}

void td_lee_configuracion(void)
{
    // The order matters: closing needs the handles held in the area array, and the array must be
    // freed before the new configuration overwrites its pointer.
    td_cierra();
    td_libera();
    td_areas_t *a = &s_areas;
    int32_t xmax = 0, ymax = 0;
    BOOL hay = td_extension_tableta(&xmax, &ymax);
    FILE *f = lc_fopen_si_existe(TD_FICHERO, "rb");
    if (f != NULL) {
        const char *motivo = NULL;
        // Read into a copy, so that a file found damaged halfway leaves no partial values in the
        // program's configuration.
        td_areas_t leido = *a;
        BOOL bien = lee_fichero(f, &leido, &motivo);
        lc_fclose(f);
        if (bien) {
            *a = leido;
        } else {
            aviso_interno("#1389#", CIERTO, TD_FICHERO, motivo != NULL ? motivo : "");
            por_defecto(a, hay, xmax, ymax);
        }
    } else {
        por_defecto(a, hay, xmax, ymax);
    }
    a->areaTabletaPantalla = 0;
    if (hay) {
        // Finds the farthest edges in use, in tablet units, over the screen zone and all the
        // areas.
        int32_t mx = a->xepant > a->xmax ? a->xepant : a->xmax;
        int32_t my = a->yepant > a->ymax ? a->yepant : a->ymax;
        for (int16_t i = 0; i < a->numAreas; i++) {
            if (a->area[i].xe > mx) mx = a->area[i].xe;
            if (a->area[i].ye > my) my = a->area[i].ye;
        }
        // One rectangle out of reach discards all the areas: on a tablet 10000 wide, an area with
        // xe = 12000 leaves no areas and a screen zone of the whole surface. The device read from
        // the file is kept.
        if (mx > xmax || my > ymax) {   // the configuration does not fit this tablet
            td_cierra();
            td_libera();
            a->xopant = a->yopant = 0;
            a->xepant = xmax;
            a->yepant = ymax;
        }
        a->xmax = xmax;
        a->ymax = ymax;
    } else {
        a->xmax = a->ymax = 0;
    }
    td_configura();
}

// Writes the layout that lee_fichero reads, so a change in one needs the same change in the other.
// The coefficients are not written, as td_configura derives them again, and real coordinates are
// rounded to four decimals. The text goes to a temporary file first, so the listing under
// construction is never the configuration file itself.
BOOL td_graba_configuracion(void)
{
    const td_areas_t *a = &s_areas;
    char *temporal = NULL;
    FILE *f = fich_abre_temporal(TD_FICHERO, "wb", &temporal);
    if (f == NULL) return FALSO;
    fprintf(f, "%s\r\n", a->Raton ? "Raton" : "Tableta");
    fprintf(f, "%ld %ld %ld %ld; Zona Pantalla\r\n", static_cast<long>(a->xopant), static_cast<long>(a->yopant),
            static_cast<long>(a->xepant), static_cast<long>(a->yepant));
    fprintf(f, "%d; Numero de Areas Digitalizadoras\r\n", a->numAreas);
    for (int16_t i = 0; i < a->numAreas; i++) {
        const td_area_t &r = a->area[i];
        fprintf(f, "Zona %d\r\n", i + 1);
        fprintf(f, "%ld %ld %ld %ld\r\n", static_cast<long>(r.xo), static_cast<long>(r.yo), static_cast<long>(r.xe),
                static_cast<long>(r.ye));
        fprintf(f, "%ld %ld %ld %ld\r\n", static_cast<long>(r.tx1), static_cast<long>(r.ty1), static_cast<long>(r.tx2),
                static_cast<long>(r.ty2));
        fprintf(f, "%.4f %.4f %.4f %.4f\r\n", r.X1, r.Y1, r.X2, r.Y2);
    }
    fich_cierra_sustituyendo(f, temporal, TD_FICHERO);
    cad_libera(temporal);
    return CIERTO;
}

/* ---------------------------------------------------------------- packets and coordinates */

BOOL td_lee_paquete(uint32_t msg, plat_wparam_t wParam, plat_lparam_t lParam, double *x, double *y, char *boton,
                    BOOL *esPantalla)
{
    ASERTO(msg == PLAT_WT_PACKET);
    ASERTO(x != NULL && y != NULL && boton != NULL && esPantalla != NULL);
    if (x == NULL || y == NULL || boton == NULL || esPantalla == NULL) return FALSO;
    plat_wt_paquete_t p = {};
    // wParam is the packet's serial number and lParam its context, as in Wintab's packet message.
    // When the packet cannot be fetched, neither the outputs nor the recorded state change.
    if (!plat_wt_paquete(static_cast<plat_hctx_t>(lParam), static_cast<uint32_t>(wParam), &p)) return FALSO;
    *x = p.pkX;
    *y = p.pkY;
    // The high word tells the kind of change and the low byte the button, counted from 0: a press
    // of button 1 gives '2'. Releases and plain movement give '0', so a press shows only in the
    // packet that brings it.
    uint16_t evento = static_cast<uint16_t>(p.pkButtons >> 16);
    *boton = evento == PLAT_TBN_DOWN ? static_cast<char>('1' + (p.pkButtons & 0xFF)) : '0';
    *esPantalla = p.pkContext == s_areas.areaTabletaPantalla ? CIERTO : FALSO;
    // recorded before the callback, so that it maps this packet and not the one before
    s_pcontexto = p.pkContext;
    s_px = static_cast<int32_t>(*x);
    s_py = static_cast<int32_t>(*y);
    s_pboton = *boton;
    if (s_funcPaquete != NULL) s_funcPaquete(p.pkContext, *x, *y, *boton);
    return CIERTO;
}

// The area is chosen by the context of the last packet, not by x and y, so the point must come
// from that packet. With no packet yet, or one from the screen zone, it returns FALSO and leaves X
// and Y alone.
BOOL td_tableta_a_real(double x, double y, double *X, double *Y)
{
    if (s_pcontexto == 0 || s_pcontexto == s_areas.areaTabletaPantalla) return FALSO;
    for (int16_t i = 0; i < s_areas.numAreas; i++) {
        const td_area_t &r = s_areas.area[i];
        if (r.areaTableta != s_pcontexto) continue;
        if (X != NULL) *X = r.A * x + r.B * y + r.C;
        if (Y != NULL) *Y = -r.B * x + r.A * y + r.D;
        return CIERTO;
    }
    return FALSO;
}

void td_tableta_a_pantalla(double xt, double yt, int16_t *x, int16_t *y)
{
    const td_areas_t *a = &s_areas;
    double W = plat_metrica_sistema(PLAT_SM_CXSCREEN), H = plat_metrica_sistema(PLAT_SM_CYSCREEN);
    // Positions are measured from the zone's centre in half-widths and half-heights, so -1 to 1
    // spans the zone. An axis of zero length counts as centred, which avoids the division by zero.
    double cx = (a->xopant + a->xepant) / 2.0, cy = (a->yopant + a->yepant) / 2.0;
    double ax = a->xepant - cx, ay = a->yepant - cy;
    double nx = ax != 0 ? (xt - cx) / ax : 0, ny = ay != 0 ? (yt - cy) / ay : 0;
    double m = fabs(nx) > fabs(ny) ? fabs(nx) : fabs(ny);
    // Dividing both by the larger one keeps the direction. In a zone of 0 to 1000, the point
    // (1500, 750) gives nx = 2 and ny = 0.5, which become 1 and 0.25: on the right border, at the
    // same slope from the centre.
    if (m > 1) {   // back to the zone's border along the line to its centre
        nx /= m;
        ny /= m;
    }
    // Takes -1 to 1 onto pixels 0 to W - 1; for W = 1024, nx = 1 gives 1023 and nx = 0 gives 511
    // after truncation.
    int32_t px = static_cast<int32_t>((W - 1) * (nx + 1) / 2);
    int32_t t = static_cast<int32_t>((H - 1) * (ny + 1) / 2);
    if (x != NULL) *x = static_cast<int16_t>(px);
    if (y != NULL) *y = static_cast<int16_t>(H - t);
}

// In tablet mode the mouse can still be the current pointer, so the answer then comes from
// bk_RatonActual and may change between calls.
BOOL td_puntero_raton(void) { return s_modo == 0 ? CIERTO : bk_RatonActual(); }

char td_posicion(double *x, double *y)
{
    if (!td_puntero_raton()) return td_posicion_tableta(x, y);
    int16_t px, py;
    char b = rat_Posicion(&px, &py);
    if (x != NULL) *x = px;
    if (y != NULL) *y = py;
    return b;
}

// Returns the last recorded packet without asking the tablet. The position is in whole units of
// that packet's context, and is 0, 0 with button '0' before the first one.
char td_posicion_tableta(double *x, double *y)
{
    if (x != NULL) *x = s_px;
    if (y != NULL) *y = s_py;
    return s_pboton;
}

// Puts the module's state back to its initial values, callback included. It closes no contexts and
// does not check for open ones, unlike td_cierra and td_libera, so open contexts have to be closed
// beforehand.
void td_Reinicia(void)
{
    for (int16_t i = 0; i < s_areas.numAreas; i++) s_areas.area[i].areaTableta = 0;
    if (s_areas.area != NULL) mem_free(s_areas.area);
    s_areas = td_areas_t{1, 0, 0, 0, 0, TD_ZONA_DEFECTO, TD_ZONA_DEFECTO, 0, 0, NULL};
    s_modo = 0;
    s_abiertos = FALSO;
    pon_codigos();
    s_px = s_py = 0;
    s_pcontexto = 0;
    s_pboton = '0';
    s_funcPaquete = NULL;
}

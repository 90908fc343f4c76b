// fpe.cpp - bar envelope files and bar-force files (see fpe.h).
#include "fpe.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "obra.h"
#include "obrapath.h"
#include "recintos.h"
#include "rpa.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkstr.h"

#define MODULO_FUENTE "fpe (ceGEN)"

// Working record shared by the read, write and reversal functions below. A read fills only the
// first fpe_num_valores(tipo) places, so places beyond them keep what an earlier bar left there.
double fpeMaximos[FPE_MAX_VALORES];
double fpeMinimos[FPE_MAX_VALORES];

// NULL means closed. Either the inclined-bar stream is open alone or the other three are open
// together; fpe_abre refuses to start while one of the four is still set.
static FILE *s_pesBarra = NULL, *s_pesEntreBarra = NULL, *s_pesBarraInc = NULL, *s_pesTransCim = NULL;
static uint16_t s_fpeFormato = FPE_FORMATO;

// Indexed directly by tipo, so the order here must follow the values of the FPE_ type constants.
static const char *const s_nombres[] = {"barra.pes", "entrebar.pes", "barrainc.pes", "atrancim.pes"};

/* ---------------------------------------------------------------- names and layout */

char *fpe_nombre(const obra_t *obra, int tipo)
{
    ASERTO(obra);
    if (tipo < FPE_BARRAS || tipo > FPE_TRANS_CIMENTACION || obra == NULL) {
        ERROR_INTERNO();
        return NULL;
    }
    // The caller frees the returned string with cad_libera, as existe and abre do.
    return opath_fichero_tmp(obra->nombre, s_nombres[tipo]);
}

// Number of doubles one bar has for each limit, not for both together. The 0 of an unknown type
// makes fpe_lee_o_graba give up before touching the file.
int fpe_num_valores(int tipo)
{
    switch (tipo) {
    case FPE_BARRAS:
    case FPE_ENTRE_BARRAS: return 31;
    case FPE_BARRAS_INCLINADAS: return 46;
    case FPE_TRANS_CIMENTACION: return 30;
    default: ERROR_INTERNO(); return 0;
    }
}

int32_t fpe_posicion(int n, int tipo)
{
    // Foundation records hold a single series of values; the other types store a maximum and a
    // minimum for each.
    const int32_t porValor = tipo == FPE_TRANS_CIMENTACION ? 1 : 2;
    // Bars count from 1 and the first record follows the 2-byte format number. Bar 2 of FPE_BARRAS
    // starts at 2 + 1 * 31 * 2 * 8 = 498, and bar 2 of FPE_TRANS_CIMENTACION at 2 + 1 * 30 * 1 * 8
    // = 242.
    return 2 + (int32_t)(n - 1) * fpe_num_valores(tipo) * porValor * 8;
}

static BOOL existe(const obra_t *obra, int tipo)
{
    char *nombre = fpe_nombre(obra, tipo);
    BOOL ret = nombre != NULL && vdir_existe_fichero(nombre);
    if (nombre != NULL) cad_libera(nombre);
    return ret;
}

BOOL fpe_existen(const obra_t *obra, BOOL inclinadas)
{
    if (inclinadas) return existe(obra, FPE_BARRAS_INCLINADAS);
    BOOL ret = existe(obra, FPE_BARRAS);
    ASERTO_TEXTO(ret == existe(obra, FPE_ENTRE_BARRAS), "ret == vdir_existe_fichero(nomfich)");
    return ret;
}

/* ---------------------------------------------------------------- open and close */

static FILE *abre(const obra_t *obra, int tipo, const char *modo, BOOL grabar, BOOL primero)
{
    char *nombre = fpe_nombre(obra, tipo);
    FILE *f = lc_fopen(nombre, modo, MODULO_FUENTE, __LINE__);
    if (grabar) {
        bin_graba_ushort(s_fpeFormato, f);
    } else {
        uint16_t formato = bin_lee_ushort(f);
        // Only format 1 is laid out as above: another one is not read (nor
        // widened) as if it were.
        if (formato != FPE_FORMATO) {
            aviso_interno("Fichero %s de formato %u: no se lee", FALSO, nombre != NULL ? nombre : "",
                          (unsigned)formato);
            // The stream stays NULL after this, so fpe_fichero answers NULL for the type and
            // fpe_lee_o_graba returns 0 for it.
            lc_fclose(f);
            f = NULL;
        } else if (primero)
            s_fpeFormato = formato;
        else
            ASERTO(formato == s_fpeFormato);
    }
    cad_libera(nombre);
    return f;
}

void fpe_abre(const obra_t *obra, const char *modo, BOOL inclinadas, BOOL grabar)
{
    ASERTO(!s_pesBarra && !s_pesEntreBarra && !s_pesBarraInc && !s_pesTransCim);
    // Opening over a set still in use would overwrite its stream pointers and leave those files
    // with nobody to close them.
    if (s_pesBarra || s_pesEntreBarra || s_pesBarraInc || s_pesTransCim) return;
    if (grabar) s_fpeFormato = FPE_FORMATO;
    if (inclinadas) {
        s_pesBarraInc = abre(obra, FPE_BARRAS_INCLINADAS, modo, grabar, CIERTO);
        return;
    }
    // This file goes first because, when reading, its format number becomes the one the next two
    // are compared with.
    s_pesBarra = abre(obra, FPE_BARRAS, modo, grabar, CIERTO);
    s_pesEntreBarra = abre(obra, FPE_ENTRE_BARRAS, modo, grabar, FALSO);
    s_pesTransCim = abre(obra, FPE_TRANS_CIMENTACION, modo, grabar, FALSO);
}

void fpe_cierra(BOOL inclinadas)
{
    // inclinadas only checks that the caller closes the set it opened; the loop below closes
    // whatever is open.
    if (inclinadas) ASERTO(!s_pesBarra && !s_pesEntreBarra && !s_pesTransCim);
    else ASERTO(!s_pesBarraInc);
    for (FILE **f : {&s_pesBarra, &s_pesEntreBarra, &s_pesBarraInc, &s_pesTransCim})
        if (*f != NULL) {
            lc_fclose(*f);
            *f = NULL;
        }
}

FILE *fpe_fichero(int tipo)
{
    switch (tipo) {
    case FPE_BARRAS: return s_pesBarra;
    case FPE_ENTRE_BARRAS: return s_pesEntreBarra;
    case FPE_BARRAS_INCLINADAS: return s_pesBarraInc;
    case FPE_TRANS_CIMENTACION: return s_pesTransCim;
    default: return NULL;
    }
}

/* ---------------------------------------------------------------- values of one bar */

// Widens the stored value at the current position: the stored one is read
// and, when `mayor` says the new one goes beyond it, overwritten.  The
// position after the value is kept across the overwrite, so that reads and
// writes alternate on one stream.
static void acumula(FILE *f, double nuevo, BOOL maximo)
{
    // Leaves the stream 8 bytes on, at the next value. With 12.5 stored at byte 2 and a new
    // maximum of 20.0, the read ends at 10, the seek goes back to 2, 20.0 is written and the
    // position returns to 10. An equal value is not rewritten.
    double guardado = bin_lee_double(f);
    int32_t pos = lc_ftell(f);
    if (maximo ? guardado < nuevo : guardado > nuevo) {
        lc_fseek(f, pos - 8, SEEK_SET);
        bin_graba_double(nuevo, f);
        lc_fseek(f, pos, SEEK_SET);
    } else {
        lc_fseek(f, pos, SEEK_SET);
    }
}

// Without grabar the record is read, whatever sobrescribir says; with both it is replaced; with
// grabar alone it is widened value by value, which needs a record already in the file and a stream
// open for reading and writing. Returns the values per limit, or 0 when the arguments are refused.
int fpe_lee_o_graba(int n, BOOL sobrescribir, FILE *fichero, int tipo, double *maximos, double *minimos,
                    BOOL grabar)
{
    ASERTO(maximos);
    if (tipo == FPE_TRANS_CIMENTACION) ASERTO(!minimos);
    else ASERTO(minimos);
    ASERTO_TEXTO(n > 0, "nBarra > 0");
    ASERTO(fichero);
    const int num = fpe_num_valores(tipo);
    const BOOL conMinimos = tipo != FPE_TRANS_CIMENTACION;
    if (n <= 0 || fichero == NULL || maximos == NULL || num == 0 || (conMinimos && minimos == NULL)) return 0;
    if (sobrescribir || !grabar) {
        lc_fseek(fichero, fpe_posicion(n, tipo), SEEK_SET);
        for (int i = 0; i < num; i++) {
            // Maximum and minimum alternate on disk. In bar 1 of FPE_BARRAS, value i = 3 has its
            // maximum at byte 2 + 3 * 16 = 50 and its minimum at 58.
            bin_double(&maximos[i], fichero, grabar);
            if (conMinimos) bin_double(&minimos[i], fichero, grabar);
        }
        return num;
    }
    ASERTO(tipo != FPE_BARRAS_INCLINADAS);
    lc_fseek(fichero, 0, SEEK_END);
    lc_fseek(fichero, fpe_posicion(n, tipo), SEEK_SET);
    for (int i = 0; i < num; i++) {
        acumula(fichero, maximos[i], CIERTO);
        if (conMinimos) acumula(fichero, minimos[i], FALSO);
    }
    return num;
}

void fpe_graba_barra(int n, BOOL sobrescribir)
{
    fpe_lee_o_graba(n, sobrescribir, s_pesBarra, FPE_BARRAS, fpeMaximos, fpeMinimos, CIERTO);
}

void fpe_graba_entrebarra(int n, BOOL sobrescribir)
{
    fpe_lee_o_graba(n, sobrescribir, s_pesEntreBarra, FPE_ENTRE_BARRAS, fpeMaximos, fpeMinimos, CIERTO);
}

void fpe_lee_barra(int n)
{
    fpe_lee_o_graba(n, FALSO, s_pesBarra, FPE_BARRAS, fpeMaximos, fpeMinimos, FALSO);
}

void fpe_lee_entrebarra(int n)
{
    fpe_lee_o_graba(n, FALSO, s_pesEntreBarra, FPE_ENTRE_BARRAS, fpeMaximos, fpeMinimos, FALSO);
}

static void invierte_tramo(double *v, int desde, int hasta)
{
    // Both ends are included. From 0 to 14 the swaps run from 0 with 14 to 6 with 8, and 7 stays
    // in place.
    for (int i = desde, j = hasta; i < j; i++, j--) {
        double t = v[i];
        v[i] = v[j];
        v[j] = t;
    }
}

void fpe_invierte(void)
{
    // Two runs of 15 values are reversed separately, so none crosses from one to the other, and
    // index 30 is left alone. Only the arrays in memory change; the file keeps its order until the
    // bar is written again.
    for (double *v : {fpeMaximos, fpeMinimos}) {
        invierte_tramo(v, 0, 14);
        invierte_tramo(v, 15, 29);
    }
}

/* ---------------------------------------------------------------- bar forces */

BOOL fpe_existen_esfuerzos(const obra_t *obra)
{
    ASERTO(obra);
    if (obra == NULL) return FALSO;
    // The data are of use only as a pair, so one file without the other counts as none.
    return opath_existe_fichero_tmp(obra->nombre, "esfbar.dat") && opath_existe_fichero_tmp(obra->nombre, "esfbar.ind");
}

void fpe_borra_esfuerzos(const obra_t *obra)
{
    ASERTO(obra);
    if (obra == NULL) return;
    for (const char *f : {"esfbar.dat", "esfbar.ind"}) {
        char *ruta = opath_fichero_tmp(obra->nombre, f);
        // Each file is tested by itself, so a lone one left from a pair is deleted too.
        if (ruta != NULL && vdir_existe_fichero(ruta)) vdir_borra_fichero(ruta);
        if (ruta != NULL) cad_libera(ruta);
    }
}

/* ---------------------------------------------------------------- points and contours */

static double redondea(double v)
{
    // Halves go upwards, not away from zero: a scaled value of 2.5 becomes 3, but -2.5 becomes -2.
    // For example, 1.23456 gives 1.2346.
    return floor(v * 10000.0 + 0.5) / 10000.0;
}

void p_redondea_4_decimales(punto_t *punto)
{
    ASERTO(punto);
    if (punto == NULL) return;
    punto->x = redondea(punto->x);
    punto->y = redondea(punto->y);
}

void fpe_comprueba_contorno(lista_t *contorno)
{
    ASERTO(contorno);
    if (contorno == NULL) return;
    r_simplifica(contorno, CIERTO);
    char texto[256];
    // Taken before rpa_quita_picos receives the contour, so the message shows the outline as it
    // was handed over.
    r_texto(contorno, texto, sizeof texto);
    if (rpa_quita_picos(NULL, contorno, 1) != 0) aviso_interno_y_salir(4, "#1439#", FALSO, texto);
}

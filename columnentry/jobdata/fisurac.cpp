// fisurac.cpp - the installation's crack-width check option of slabs (fisurac.h).
#include "fisurac.h"

#include <charconv>
#include <cstring>
#include <string>
#include <vector>

#include "veassert.h"
#include "velkdir.h"
#include "velkfile.h"
#include "velkio.h"
#include "velkstr.h"

// Keeps one installation-wide option, a switch and a limit width, in module variables backed by a
// three-line text file. The first fisurac_lee parses the file and later calls answer from memory;
// fisurac_graba updates the memory and then replaces the file. The kept values are changed only
// once the whole file has been accepted, so a damaged one leaves the defaults.
#define MODULO_FUENTE "fisurac.cpp (ENTPIL2)"

#define PALABRA_SI "comprobar_fisuracion"
#define PALABRA_NO "no_comprobar_fisuracion"
#define MAX_LEIDO 4096   // the three lines are short: what lies beyond is not read

static BOOL comprobar_fisuracion = CIERTO;
static double aperturaLimFisura = FISURAC_APERTURA_DEFECTO;
// Stays true until the first read, whatever its outcome, so a damaged file is warned about once a
// run.
static BOOL s_primera_vez = CIERTO;

/* ---------------------------------------------------------------- reading */

// The first lines of the file, line ends (CR LF or LF) removed, up to a Ctrl-Z.
static std::vector<std::string> lineas(FILE *f)
{
    std::vector<std::string> r;
    std::string actual;
    // Tells an unfinished last line from the empty rest after a line end: "1" plus LF is one line,
    // not two, while a third line without LF still counts.
    bool abierta = false;
    for (int n = 0; n < MAX_LEIDO; n++) {
        const int c = fgetc(f);
        if (c == EOF || c == 0x1A) break;
        abierta = true;
        if (c == '\n') {
            if (!actual.empty() && actual.back() == '\r') actual.pop_back();
            r.push_back(actual);
            actual.clear();
            abierta = false;
            if (r.size() == 3) break;
        } else {
            actual.push_back((char)c);
        }
    }
    if (abierta) {
        if (!actual.empty() && actual.back() == '\r') actual.pop_back();
        r.push_back(actual);
    }
    return r;
}

// Stops at the terminating zero at the latest, so a blank line gives an empty text.
static const char *salta_blancos(const char *p)
{
    while (*p == ' ' || *p == '\t') p++;
    return p;
}

static bool lee_entero(const std::string &l, long *v)
{
    const char *p = salta_blancos(l.c_str());
    const char *fin = l.c_str() + l.size();
    // from_chars stops at the first character that is not part of the number, so "1\t;version"
    // gives 1. It skips no blanks itself, hence the step before it.
    auto r = std::from_chars(p, fin, *v);
    return r.ec == std::errc() && r.ptr != p;
}

static bool lee_real(const std::string &l, double *v)
{
    const char *p = salta_blancos(l.c_str());
    // from_chars takes a minus but no plus sign, so a leading plus is stepped over. It expects a
    // decimal point whatever the locale.
    if (*p == '+') p++;
    const char *fin = l.c_str() + l.size();
    auto r = std::from_chars(p, fin, *v);
    return r.ec == std::errc() && r.ptr != p;
}

// The word of line 2 without trailing blanks.
static std::string palabra(const std::string &l)
{
    std::string p(salta_blancos(l.c_str()));
    while (!p.empty() && (p.back() == ' ' || p.back() == '\t')) p.pop_back();
    return p;
}

static void danado(const char *ruta, const char *motivo)
{
    // Warns and sets both defaults; being void, it lets lee_fichero report and leave in a single
    // return statement.
    aviso_interno("El fichero %s no es valido (%s): se comprueba la fisuracion con la abertura "
                  "limite por defecto %.1f",
                  FALSO, ruta, motivo, FISURAC_APERTURA_DEFECTO);
    comprobar_fisuracion = CIERTO;
    aperturaLimFisura = FISURAC_APERTURA_DEFECTO;
}

static void lee_fichero(void)
{
    // Set first, so that an absent file or one that cannot be opened ends with the defaults and no
    // warning.
    comprobar_fisuracion = CIERTO;
    aperturaLimFisura = FISURAC_APERTURA_DEFECTO;
    if (!vdir_existe_fichero(FISURAC_FICHERO)) return;
    FILE *f = lc_fopen(FISURAC_FICHERO, "rb", MODULO_FUENTE, __LINE__);
    if (f == NULL) return;
    const std::vector<std::string> l = lineas(f);
    lc_fclose(f);

    long version = 0;
    if (l.empty() || !lee_entero(l[0], &version)) return danado(FISURAC_FICHERO, "sin version");
    if (version != 1) return danado(FISURAC_FICHERO, "version distinta de 1");
    if (l.size() < 3) return danado(FISURAC_FICHERO, "fichero incompleto");
    double apertura = 0;
    if (!lee_real(l[2], &apertura)) return danado(FISURAC_FICHERO, "sin abertura limite");
    // Written as a negated range so that a NaN, which from_chars can read, is refused too; 0.6 is
    // accepted and 0 is not.
    if (!(apertura > 0 && apertura <= FISURAC_APERTURA_MAXIMA))
        return danado(FISURAC_FICHERO, "abertura limite fuera de (0, 0.6]");
    const std::string p = palabra(l[1]);
    BOOL comprobar;
    if (cad_cadenas_iguales_may_o_min(p.c_str(), PALABRA_SI)) {
        comprobar = CIERTO;
    } else if (cad_cadenas_iguales_may_o_min(p.c_str(), PALABRA_NO)) {
        comprobar = FALSO;
    } else {
        aviso_interno("#801#", CIERTO, p.c_str(), PALABRA_SI, PALABRA_NO);
        comprobar = FALSO;
    }
    comprobar_fisuracion = comprobar;
    aperturaLimFisura = apertura;
}

void fisurac_lee(BOOL *comprobar, double *apertura)
{
    ASERTO(comprobar != NULL && apertura != NULL);
    if (s_primera_vez) {
        // Cleared after the read, so later calls do not touch the disk.
        lee_fichero();
        s_primera_vez = FALSO;
    }
    if (comprobar != NULL) *comprobar = comprobar_fisuracion;
    if (apertura != NULL) *apertura = aperturaLimFisura;
}

/* ---------------------------------------------------------------- writing */

void fisurac_graba(BOOL comprobar, double apertura)
{
    // Expects an earlier fisurac_lee; otherwise a first read coming later would replace these
    // values, which is also why the flag is cleared below.
    ASERTO(!s_primera_vez);
    comprobar_fisuracion = comprobar ? CIERTO : FALSO;
    aperturaLimFisura = apertura;
    s_primera_vez = FALSO;

    char numero[64];
    // Fixed with six decimals, so 0.3 is written as 0.300000. to_chars adds no terminator, so one
    // byte of the buffer is held back for it.
    auto r = std::to_chars(numero, numero + sizeof numero - 1, apertura, std::chars_format::fixed, 6);
    *(r.ec == std::errc() ? r.ptr : numero) = '\0';
    std::string texto = "1\t;version\r\n";
    texto += comprobar_fisuracion ? PALABRA_SI : PALABRA_NO;
    texto += "\r\n";
    texto += numero;
    texto += "\t; aperturaLimFisura\r\n";

    char *temporal = NULL;
    FILE *f = fich_abre_temporal(FISURAC_FICHERO, "wb", &temporal);
    // If the temporary cannot be opened the old file stays as it is, while the new values still
    // hold for this run.
    if (f != NULL) {
        fwrite(texto.data(), 1, texto.size(), f);
        fich_cierra_sustituyendo(f, temporal, FISURAC_FICHERO);
    }
    cad_libera(temporal);
}

void fisurac_reinicia(void)
{
    s_primera_vez = CIERTO;
    comprobar_fisuracion = CIERTO;
    aperturaLimFisura = FISURAC_APERTURA_DEFECTO;
}

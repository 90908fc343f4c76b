// ostrum.cpp - the launcher (see ostrum.h).
#include "ostrum.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "cwincmd.h"
#include "param.h"
#include "plat_caja.h"
#include "plat_instancia.h"
#include "plat_ventanas.h"
#include "sincro.h"
#include "tipoprog.h"
#include "veassert.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velkstr.h"

#define MODULO_FUENTE "ostrum (OSTRUM)"

// The launcher's own boxes.  The window system is opened for them alone:
// opened at the start it would put a screen of its own over the programs
// the launcher runs.
static void caja(const char *texto, int icono)
{
    // Kept across calls, so the window system is opened by the first box and later boxes reuse it.
    static bool abierto = false;
    if (!abierto) {
        plat_ventanas_inicia();
        abierto = true;
    }
    plat_caja_mensaje(texto, NULL, PLAT_MB_OK, icono);
}

static void borra_si_existe(const char *ruta)
{
    if (vdir_existe_fichero(ruta)) vdir_borra_fichero(ruta);
}

// A value into one of the launcher's buffers; FALSO (nothing copied) when
// it does not fit.
static BOOL copia(char *destino, const char *valor)
{
    // A value of exactly OSTRUM_MAXBUFF characters is refused too, because the terminator needs
    // the last place. The destination must therefore be a buffer of that full size.
    if (strlen(valor) >= OSTRUM_MAXBUFF) return FALSO;
    strcpy(destino, valor);
    return CIERTO;
}

// The file name of a program's path, without folder and extension.
static std::string nombre_programa(const char *programa)
{
    std::string ruta(programa, strcspn(programa, " "));
    size_t barra = ruta.find_last_of("\\/:");
    std::string nombre = barra == std::string::npos ? ruta : ruta.substr(barra + 1);
    size_t punto = nombre.find('.');
    return punto == std::string::npos ? nombre : nombre.substr(0, punto);
}

// Runs one program and waits for it, passing the signature and "2" as its last two arguments. A
// result of 0 counts as a failed start and shows a box. ostrum_main ignores the result and reads
// the hand-over file either way, so a failed start does not by itself end the launcher.
int spw_ejecuta_programa(const char *directorio_trabajo, const char *programa, const char *firma)
{
    ASERTO_PUNTERO(directorio_trabajo);
    ASERTO_PUNTERO(programa);
    if (directorio_trabajo == NULL || programa == NULL) return 0;
    // The menu gets the launcher's own signature whatever the hand-over said. The comparison
    // ignores case, so HALVET.EXE matches as well.
    if (cad_cadenas_iguales_may_o_min(nombre_programa(programa).c_str(), "halvet")) firma = PAR_FIRMA_LANZADOR;
    const std::string linea = std::string(programa) + " " + (firma != NULL ? firma : "") + " 2";
    const int r = sincro_ejecuta_espera(directorio_trabajo, linea.c_str());
    if (r == 0) {
        char *t = cad_formato("ERROR INTERNO: Al ejecutar %s\n", programa);
        caja(t, PLAT_MB_ERROR);
        cad_libera(t);
    }
    return r;
}

// One line of the file, without its line end, into linea; -1 at the end
// of the file, else its length, which is more than OSTRUM_MAX_LINEA for a
// line too long (whose rest is then read and dropped).
static int lee_linea(FILE *f, std::string &linea)
{
    linea.clear();
    int c;
    size_t n = 0;
    // Tells an empty line, which returns 0, from the end of the file, which returns -1. Without it
    // a blank line would end the caller's loop.
    bool algo = false;
    while ((c = fgetc(f)) != EOF && c != 0x1A) {
        algo = true;
        if (c == '\n') break;
        n++;
        // Keeps one character beyond the limit, as room for the carriage return of a line that is
        // exactly OSTRUM_MAX_LINEA long. The count in n goes on, so the caller still learns that a
        // line was too long.
        if (linea.size() <= OSTRUM_MAX_LINEA) linea += (char)c;
    }
    if (!algo) return -1;
    // The last kept character is the real end of the line only while nothing was dropped. In a
    // longer line a '\r' at that place is just part of the text, hence the test on n.
    if (!linea.empty() && linea.back() == '\r' && n <= OSTRUM_MAX_LINEA + 1) {
        linea.pop_back();
        n--;
    }
    return n > OSTRUM_MAX_LINEA ? (int)n : (int)linea.size();
}

static void salta_blancos(const char *&p)
{
    while (*p == ' ' || *p == '\t') p++;
}

// Reads the hand-over the last program left. FALSO means one thing only: a value too long for its
// buffer, with the file left on disk. A missing file gives CIERTO and changes nothing, so the
// caller must clear otro_programa beforehand; it is only ever set here. Keys absent from the file
// keep their earlier values, and those copied before an error stay copied.
BOOL spw_lee_spawner(char *programa, char *retorno, char *firma, int16_t *otro_programa)
{
    ASERTO_PUNTERO(programa);
    ASERTO_PUNTERO(retorno);
    ASERTO_PUNTERO(firma);
    ASERTO_PUNTERO(otro_programa);
    if (programa == NULL || retorno == NULL || firma == NULL || otro_programa == NULL) return CIERTO;
    if (!vdir_existe_fichero(OSTRUM_SPAWNER)) return CIERTO;
    FILE *f = lc_fopen(OSTRUM_SPAWNER, "rb", MODULO_FUENTE, __LINE__);
    std::string linea;
    int n;
    while ((n = lee_linea(f, linea)) >= 0) {
        if (n > OSTRUM_MAX_LINEA) {
            // skipped whole: no piece of it can be read as a line of its own
            caja("ERROR INTERNO: Linea demasiado larga.\n", PLAT_MB_ERROR);
            continue;
        }
        const char *p = linea.c_str();
        salta_blancos(p);
        if (*p == '\0') continue;
        if (*p == '[') {
            const char *fin = strchr(p + 1, ']');
            if (fin != NULL && cad_cadenas_iguales_may_o_min(std::string(p + 1, fin).c_str(), PAR_SECCION_SPAWNER))
                continue;
            lc_fclose(f);
            caja("ERROR INTERNO: Seccion desconocida.\n", PLAT_MB_ERROR);
            ERROR_INTERNO();
            return CIERTO;
        }
        // Keys are one capital letter, with blanks allowed around the '='. A line without '='
        // right after the key is skipped silently, while an unknown letter followed by '=' stops
        // the reading with an error.
        const char clave = *p++;
        salta_blancos(p);
        if (*p != '=') continue;
        p++;
        salta_blancos(p);
        char *destino = clave == 'P' ? programa : clave == 'R' ? retorno : clave == 'F' ? firma : NULL;
        if (destino == NULL) {
            lc_fclose(f);
            caja("ERROR INTERNO: Parametro desconocido.\n", PLAT_MB_ERROR);
            ERROR_INTERNO();
            return CIERTO;
        }
        // Checked before copying, so the copy below cannot fail and a path is never shortened into
        // another one.
        if (strlen(p) >= OSTRUM_MAXBUFF) {
            lc_fclose(f);
            error_aserto("MAXBUFF > strlen(pstr)", MODULO_FUENTE, __LINE__);
            return FALSO;
        }
        copia(destino, p);
        if (clave == 'P' && programa[0] != '\0' && programa[0] != '?') *otro_programa = 1;
    }
    lc_fclose(f);
    // A hand-over is used once. If it stayed, the next program that wrote none would seem to ask
    // for the same run again.
    vdir_borra_fichero_avisa(OSTRUM_SPAWNER);
    return CIERTO;
}

// The instance mark: FALSO when another launcher runs.
static BOOL spw_ventana_unica(void)
{
    // Any answer other than PLAT_INSTANCIA_OTRA lets this launcher go on.
    return plat_instancia_toma("OSTRUM") != PLAT_INSTANCIA_OTRA;
}

static void otro_lanzador(void)
{
    const char *t = msg_texto(OSTRUM_CATALOGO, OSTRUM_TEXTO_OTRO);
    // The conversion below works in place, so it is given a copy and not the catalog's text.
    char *copia_texto = cad_duplica(t != NULL ? t : "");
    cad_oem_a_ansi(copia_texto, 1);
    caja(copia_texto, PLAT_MB_INFORMACION);
    cad_libera(copia_texto);
}

// Runs programs one after another, letting each name the next through the hand-over file, until no
// program and no return program is left. Returns 0 at a normal end or when another launcher is
// running, and 4 when an argument or a hand-over value is too long.
int ostrum_main(int argc_sistema, char **argv_sistema)
{
    // 1. the language of the catalogs
    conf_lee_internacional(NULL);
    // 2. one launcher at a time
    if (!spw_ventana_unica()) {
        otro_lanzador();
        return 0;
    }
    // 3. the command line
    int argc;
    char **argv;
    cmd_inicia_argv(NULL, argc_sistema, argv_sistema, &argc, &argv);
    // A file left from an earlier run would be taken for the first program's answer. This comes
    // after the instance check, so a second launcher does not delete the file the first one is
    // using.
    borra_si_existe(OSTRUM_SPAWNER);
    // "?" stands for no program. R may be missing from the command line, and retorno then keeps
    // this value.
    char programa[OSTRUM_MAXBUFF] = "", retorno[OSTRUM_MAXBUFF] = "?", firma[OSTRUM_MAXBUFF] = PAR_FIRMA_LANZADOR;
    char directorio[TIPOPROG_MAX_DIRECTORIO] = "";
    int16_t otro_programa = 1, pendiente_trabex = 0;
    int tipo_prog = 0, tipo_inicio = TIPOPROG_OTRO;
    if (argc < 2) {
        // 4. the menu, on a clean work folder
        strcpy(programa, OSTRUM_MENU);
        const int res_chdir = sincro_cambia_directorio("\\usr\\VELK");
        ASERTO(res_chdir == 0);
        vdir_crea_directorio_si_no_existe("\\usr\\VELK\\PRECIOS");
        for (const char *f : {"\\usr\\VELK\\TEMPORAL\\PLANVIGA.LST", "\\usr\\VELK\\HALVET.INI", "\\usr\\VELK\\NEXT.TMP",
                              "\\usr\\VELK\\BRALDEN\\PROGRAMA.CFG"})
            borra_si_existe(f);
    } else {
        // 5. P, R and F
        BOOL programa_inicializado = FALSO, retorno_inicializado = FALSO, firma_inicializada = FALSO;
        for (int i = 1; i < argc; i++) {
            const char letra = (char)toupper((unsigned char)argv[i][0]);
            const char *valor = argv[i][0] != '\0' ? argv[i] + 1 : argv[i];
            char *destino = NULL;
            switch (letra) {
            case 'P':
                ASERTO(programa_inicializado == FALSO);
                programa_inicializado = CIERTO;
                destino = programa;
                break;
            case 'R':
                ASERTO(retorno_inicializado == FALSO);
                retorno_inicializado = CIERTO;
                destino = retorno;
                break;
            case 'F':
                ASERTO(firma_inicializada == FALSO);
                firma_inicializada = CIERTO;
                destino = firma;
                break;
            // The continue matters: destino is still NULL here and must not reach the copy.
            default: ERROR_INTERNO(); continue;
            }
            if (!copia(destino, valor)) {
                // never cut: a cut path can name another program
                error_interno_msg("strlen(valor) < MAXBUFF", MODULO_FUENTE, __LINE__, argv[i], FALSO);
                return 4;
            }
            // Only the type is kept from this call, to know later whether the launcher was started
            // for TRABEX itself. The loop looks up the folder again before each run.
            if (letra == 'P') tipoprog_datos_programa(programa, directorio, &tipo_inicio);
        }
        ASERTO(programa_inicializado && firma_inicializada);
    }
    // 6. the loop
    char inicio[OSTRUM_MAXBUFF];
    // programa is overwritten by every hand-over, so the starting program is saved here for the
    // returns after TRABEX.
    strcpy(inicio, programa);
    BOOL rehusado = FALSO;
    for (;;) {
        // 1. the chain
        while (otro_programa && programa[0] != '?') {
            // Cleared before the run, so that a 1 afterwards can only come from the hand-over this
            // run left.
            otro_programa = 0;
            const BOOL conocido = tipoprog_datos_programa(programa, directorio, &tipo_prog);
            if (tipo_prog == TIPOPROG_TRABEX) {
                ASERTO(pendiente_trabex == 0);
                borra_si_existe("\\usr\\VELK\\TEMPORAL\\PLANLIST.TMP");
                strcpy(firma, PAR_FIRMA_LANZADOR);
                pendiente_trabex = 1;
            } else if (tipo_prog != TIPOPROG_OTRO) {
                ERROR_INTERNO();
            }
            // A program that is not recognised is not started, but the hand-over is still read.
            // With no file there, the flag stays 0 and the chain ends.
            if (conocido) spw_ejecuta_programa(directorio, programa, firma);
            if (!spw_lee_spawner(programa, retorno, firma, &otro_programa)) {
                rehusado = CIERTO;
                break;
            }
        }
        if (rehusado) break;
        // 2. no return program
        if (retorno[0] == '?') {
            // tipo_prog is the type of the last program handled. If that was not TRABEX and nobody
            // named a return program, the launcher is done.
            if (tipo_prog != TIPOPROG_TRABEX || !pendiente_trabex) break;
            ASERTO(pendiente_trabex == 1);
            pendiente_trabex = 0;
            // Started without arguments, tipo_inicio is still TIPOPROG_OTRO, so leaving TRABEX
            // brings the menu back. Started with TRABEX as P and no R, the launcher ends here.
            if (tipo_inicio != TIPOPROG_TRABEX) {
                strcpy(programa, inicio);
                strcpy(firma, PAR_FIRMA_LANZADOR);
                otro_programa = 1;
                continue;
            }
            break;
        }
        // 3. the return program
        otro_programa = 0;
        strcpy(programa, retorno);
        // The return program is used up before it runs. It can come back only if a new hand-over
        // names it in R, otherwise one that leaves no file would be started again and again.
        strcpy(retorno, "?");
        const BOOL conocido = tipoprog_datos_programa(programa, directorio, &tipo_prog);
        if (conocido) spw_ejecuta_programa(directorio, programa, firma);
        if (!spw_lee_spawner(programa, retorno, firma, &otro_programa)) {
            rehusado = CIERTO;
            break;
        }
        if (otro_programa && retorno[0] != '?') continue;
        if (pendiente_trabex) {
            pendiente_trabex = 0;
            if (tipo_inicio != TIPOPROG_TRABEX && retorno[0] == '?') {
                strcpy(programa, inicio);
                strcpy(firma, PAR_FIRMA_LANZADOR);
                otro_programa = 1;
            }
        } else if (tipo_prog == TIPOPROG_TRABEX && tipo_inicio != TIPOPROG_TRABEX) {
            strcpy(programa, inicio);
            strcpy(firma, PAR_FIRMA_LANZADOR);
            otro_programa = 1;
        }
    }
    // 4. the end; a refused hand-over file stays as it was
    if (!rehusado) borra_si_existe(OSTRUM_SPAWNER);
    plat_instancia_suelta();
    // The code tells only whether a hand-over was refused; a program that failed to start has
    // shown its box and still gives 0.
    return rehusado ? 4 : 0;
}

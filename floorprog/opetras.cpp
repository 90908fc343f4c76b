// opetras.cpp - the hand-over to the calculation steps and the suite's other
// programs (see opetras.h).
#include "opetras.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "dlginfo.h"
#include "expacim.h"
#include "fin.h"
#include "nexttmp.h"
#include "obra.h"
#include "obrapath.h"
#include "velkprof.h"
#include "obrafich.h"
#include "opecalc.h"
#include "ope.h"
#include "opciones.h"
#include "param.h"
#include "planta.h"
#include "uni.h"
#include "vdefobra.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "velktxt.h"

// Passes control to another program: each route builds a parameter list and goes through entrega,
// which has ope_escribe_traspaso write and read back the hand-over files and then leaves the
// program. The flags ope_entregado and fin_entregado are set only once everything written has been
// verified; a failure is shown in a box and answered with -1, and the program goes on. The routes
// to the post-processor, the slab programs and the other programs save the floor first, while
// those to the calculation and the pre-processor save nothing themselves, so their caller has to.
#define MODULO_FUENTE "opetras"
#define LONG_ARGUMENTO_NEXT 154   // the argument field of next.tmp

int16_t ope_entregado = 0;
static ope_salida_t s_salida = NULL;
static ope_caja_t s_caja = NULL;

void ope_pon_caja(ope_caja_t caja)
{
    s_caja = caja;
}

// Shows texto (catalog numbers expanded) as an error (question FALSO) or
// asks it; CIERTO for yes.
static BOOL caja(const char *texto, BOOL pregunta)
{
    // When the expansion gives NULL the raw text is shown, and only an expanded one is released.
    // The text goes to the boxes as an argument of "%s", so percent signs in it stay literal.
    char *t = msg_expande(texto);
    const char *m = t != NULL ? t : texto;
    BOOL r;
    if (s_caja != NULL)
        r = s_caja(m, pregunta);
    else if (pregunta)
        r = di_DlogSiNo("%s", m) != 0;
    else
        r = (di_DlogError("%s", 0, m), FALSO);
    if (t != NULL) msg_libera(t);
    return r;
}

BOOL ope_caja(const char *texto, BOOL pregunta) { return caja(texto, pregunta); }

void ope_pon_salida(ope_salida_t salida)
{
    s_salida = salida;
}

void ope_reinicia_traspaso(void)
{
    ope_entregado = 0;
    s_salida = NULL;
    s_caja = NULL;
}

// With a replacement set this returns, so the code after a hand-over must also hold when the
// program has not ended.
static void sale(int16_t codigo)
{
    if (s_salida != NULL) {
        s_salida(codigo);
        return;
    }
    pln_fin_destruir_y_salir(codigo);
}

// The parameter file holds one value a line, so a line break inside a value would shift all those
// after it.
static BOOL sin_saltos(const char *t)
{
    return strpbrk(t, "\r\n") == NULL;
}

// The limit counts the terminator: a limit of 155 admits at most 154 characters. NULL is refused.
static BOOL cabe(const char *t, size_t limite)
{
    return t != NULL && strlen(t) < limite && sin_saltos(t);
}

// The whole content programa.cfg must hold, line ends as LF.
static std::string contenido_cfg(int num, const char *const *parametros)
{
    // For the parameters A and B this gives four lines: the return program, "2" with a tab, A and
    // B.
    std::string s = OPE_TRABEX "\n" + std::to_string(num) + "\t\n";
    for (int i = 0; i < num; i++) s += std::string(parametros[i]) + "\n";
    return s;
}

// A missing file reads as empty. Reading stops once maximo is exceeded, possibly by part of a
// block, which still leaves an oversized file longer than what it is compared with.
static std::string lee_fichero(const char *ruta, size_t maximo)
{
    std::string s;
    FILE *f = lc_fopen_si_existe(ruta, "rb");
    if (f == NULL) return s;
    char buf[512];
    size_t n;
    while (s.size() <= maximo && (n = fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
    fclose(f);
    return s;
}

// A missing key reads as "", so a write that did not reach the file shows up as a difference.
static BOOL clave_vale(const char *clave, const char *valor)
{
    char leido[PAR_MAXBUFF + 1] = "";
    prof_lee_cadena(PAR_SECCION_SPAWNER, clave, "", leido, sizeof leido, PAR_SPAWNER_INI);
    return strcmp(leido, valor) == 0;
}

// Withdraws what a failed hand-over wrote: the launcher must not run the
// step, nor TRABEX read its parameters at the next start.
static void retira(BOOL lanzador)
{
    if (vdir_existe_fichero(PAR_PROGRAMA_CFG)) vdir_borra_fichero(PAR_PROGRAMA_CFG);
    if (lanzador) par_spawner_P("?");
}

// Always gives FALSO, so a check can report and return in one statement. escrito is FALSO for the
// checks made before the first write, which leaves the files of the launcher untouched.
static BOOL falla(const char *motivo, const char *que, BOOL lanzador, BOOL escrito)
{
    if (escrito) retira(lanzador);
    std::string t = std::string("No se ha podido pasar al programa siguiente: ") + motivo;
    if (que != NULL) t += std::string("\n") + que;
    caja(t.c_str(), FALSO);
    return FALSO;
}

// programa.cfg is replaced through a file beside it, and a replacement that
// fails ends the program: the name must not be a folder and its folder must
// take a new file.
static BOOL se_puede_sustituir(const char *ruta)
{
    char sistema[VELK_MAX_PATH];
    vdir_ruta_sistema(ruta, sistema, sizeof sistema);
    std::error_code e;
    // The error code keeps this call from throwing; if the path cannot be examined, the trial file
    // below decides.
    if (std::filesystem::is_directory(sistema, e)) return FALSO;
    vdir_crea_directorios_de_fichero(ruta);
    const std::string prueba = std::string(ruta) + "$";
    FILE *f = lc_fopen_sin_control(prueba.c_str(), "wb");
    if (f == NULL) return FALSO;
    const BOOL bien = fclose(f) == 0;
    vdir_remove(prueba.c_str());
    return bien;
}

// CIERTO means that every file needed was written and read back as expected; the caller may then
// leave the program. conF asks for the launch word, and indicador is the value left in
// ope_entregado.
BOOL ope_escribe_traspaso(const char *programa, int num, const char *const *parametros, BOOL conF,
                          int16_t indicador)
{
    BOOL lanzador = par_numero_lanzador() != 0;
    BOOL suite = uni_lanzadoPorSuite != 0;
    // 1. everything is checked before anything is written
    if (!cabe(programa, PAR_MAXBUFF)) return falla("el programa no cabe en el fichero del lanzador", programa, lanzador, FALSO);
    if (num < 0 || num > NPARAMS || (num > 0 && parametros == NULL))
        return falla("demasiados parametros", NULL, lanzador, FALSO);
    // The first parameter is a path and has to meet the path limit as well as the general one.
    for (int i = 0; i < num; i++)
        if (parametros[i] == NULL || !cabe(parametros[i], TAM_BUFFER) ||
            (i == 0 && strlen(parametros[i]) >= VELK_MAX_PATH))
            return falla("un parametro no cabe en el fichero de parametros", parametros[i], lanzador, FALSO);
    // The record's field may be filled completely, hence the + 1: a name of 154 characters passes,
    // one of 155 does not.
    if (suite && !cabe(uni_nombreObra, LONG_ARGUMENTO_NEXT + 1))
        return falla("el nombre de la obra no cabe en el registro de paso", uni_nombreObra, lanzador, FALSO);
    if (!se_puede_sustituir(PAR_PROGRAMA_CFG))
        return falla("no se puede escribir", PAR_PROGRAMA_CFG, lanzador, FALSO);
    // 2. the launcher's next and return programs
    if (lanzador) {
        par_spawner_P(programa);
        par_spawner_R(OPE_TRABEX);
        if (!clave_vale("P", programa) || !clave_vale("R", OPE_TRABEX))
            return falla("no se puede escribir", PAR_SPAWNER_INI, lanzador, CIERTO);
    }
    // 3. the parameter file
    par_graba_programa_cfg(OPE_TRABEX, num, parametros);
    std::string esperado = contenido_cfg(num, parametros);
    // The allowance covers a carriage return for every character, plus two bytes so that a longer
    // file is still noticed.
    std::string leido = lee_fichero(PAR_PROGRAMA_CFG, 2 * esperado.size() + 2);
    // Parameters with a carriage return were refused above, so dropping them here cannot hide a
    // difference in a value.
    std::erase(leido, '\r');   // the text layer ends lines with CR LF
    if (leido != esperado)
        return falla("no se puede escribir", PAR_PROGRAMA_CFG, lanzador, CIERTO);
    // 4. the launch word and the pass-over record
    if (suite) {
        if (conF && lanzador) {
            par_spawner_F(PAR_FIRMA_LANZADOR);
            if (!clave_vale("F", PAR_FIRMA_LANZADOR))
                return falla("no se puede escribir", PAR_SPAWNER_INI, lanzador, CIERTO);
        }
        nt_graba_menu(uni_nombreObra);
        // Asking for two bytes more than the record lets an overlong file fail the size test.
        std::string r = lee_fichero(NT_FICHERO, NT_BYTES + 2);
        size_t n = strlen(uni_nombreObra);
        // The size is tested first because compare throws when its start lies beyond the end of
        // the string.
        if (r.size() != NT_BYTES || r.compare(102, n, uni_nombreObra) != 0)
            return falla("no se puede escribir", NT_FICHERO, lanzador, CIERTO);
    }
    ope_entregado = indicador;
    fin_entregado = CIERTO;
    return CIERTO;
}

BOOL ope_graba_antes_de_entregar(planta_uni_t *planta, const char *mensaje, BOOL preguntar)
{
    // Only a failed save stops the hand-over. After a good one the floor's change flag is cleared
    // before ope_pregunta_grupos_cambiados is called, and that call has no effect on the result.
    if (!ope_graba_planta(planta, CIERTO, CIERTO)) {
        caja(mensaje, FALSO);
        return FALSO;
    }
    pl_asigna_hayCambios(planta, 0);
    ope_pregunta_grupos_cambiados(preguntar, planta);
    return CIERTO;
}

static int16_t entrega(const char *programa, int num, const char *const *parametros, BOOL conF,
                       int16_t indicador)
{
    if (!ope_escribe_traspaso(programa, num, parametros, conF, indicador)) return -1;
    sale(0);
    return 0;   // only when the exit is replaced
}

int16_t ope_entrega_a_calculo(planta_uni_t *planta)
{
    if (planta == NULL) return -1;
    char g[16];
    // For group 3 this gives "/G:3"; the sixteen bytes hold any 32-bit number.
    snprintf(g, sizeof g, "/G:%u", (unsigned)ope_nGrupoActual);
    const char *p[] = {OPE_DRUMEL, "/U", g, "/N"};
    // the driver's run record of an earlier run is never read for this one
    if (vdir_existe_fichero(OPE_REGISTRO_CALCULO)) vdir_borra_fichero(OPE_REGISTRO_CALCULO);
    return entrega(OPE_DRUMEL, 4, p, FALSO, 1);
}

int16_t ope_entrega_a_preproceso(planta_uni_t *planta, int16_t tipo)
{
    if (planta == NULL) return -1;
    char g[16], t[16];
    snprintf(g, sizeof g, "/G:%u", (unsigned)ope_nGrupoActual);
    // With group 3 current, the types 0, 1 and 2 give "/J:3", "/I:3" and "/I"; another value is an
    // internal error and nothing is handed over.
    switch (tipo) {
    case 0: snprintf(t, sizeof t, "/J:%u", (unsigned)ope_nGrupoActual); break;
    case 1: snprintf(t, sizeof t, "/I:%u", (unsigned)ope_nGrupoActual); break;
    case 2: snprintf(t, sizeof t, "/I"); break;
    default: ERROR_INTERNO(); return -1;
    }
    const char *p[] = {OPE_TAKRA, "/U", g, t};
    return entrega(OPE_TAKRA, 4, p, FALSO, 2);
}

int16_t ope_pasa_a_posproceso(planta_uni_t *planta, BOOL posP)
{
    if (planta == NULL) return -1;
    if (!ope_graba_antes_de_entregar(planta, "#1474#", FALSO)) return -1;
    char g[16];
    snprintf(g, sizeof g, "/G:%u", (unsigned)ope_nGrupoActual);
    const char *p[] = {OPE_KIRVO, "/U", posP ? "/P" : "/R", g};
    return entrega(OPE_KIRVO, 4, p, FALSO, 2);
}

int16_t ope_pasa_a_losas(int16_t tipoPrograma, planta_uni_t *planta)
{
    if (planta == NULL) return -1;
    if (!ope_graba_antes_de_entregar(planta, "#1475#", FALSO)) return -1;
    // Any type but 1 selects the second program.
    const char *programa = tipoPrograma == 1 ? OPE_VESTRIN : OPE_FOSKEL;
    char g[16];
    snprintf(g, sizeof g, "/G:%u", (unsigned)ope_nGrupoActual);
    const char *p[] = {programa, "/U", g};
    return entrega(programa, 3, p, CIERTO, 2);
}

// The suite's last job is preferred; when there is none, or outside the suite, the path is built
// from the job name. A path that does not fit is refused and ruta emptied rather than cut: twelve
// characters need a tam of at least 13.
BOOL ope_fichero_obra(char *ruta, size_t tam)
{
    int n = -1;
    if (uni_lanzadoPorSuite) {
        char *ultima = obra_lee_ultima_obra(CIERTO, FALSO);
        if (ultima != NULL) {
            n = snprintf(ruta, tam, "%s", ultima);
            cad_libera(ultima);
        }
    }
    if (n < 0) n = snprintf(ruta, tam, OPE_OBRA_Q8E, uni_nombreObra);
    if (n < 0 || (size_t)n >= tam) {
        if (tam > 0) ruta[0] = '\0';
        return FALSO;
    }
    return CIERTO;
}

int16_t ope_pasa_a_programa(const char *programa, planta_uni_t *planta, int16_t opcion)
{
    if (planta == NULL) return -1;
    char fichero[VELK_MAX_PATH];
    // Settled before the save, so a path that is too long leaves the floor as it was.
    if (!ope_fichero_obra(fichero, sizeof fichero)) {
        falla("la ruta de la obra no cabe en el fichero de parametros", uni_nombreObra, FALSO, FALSO);
        return -1;
    }
    if (!ope_graba_antes_de_entregar(planta, "#1476#", CIERTO)) return -1;
    char f[PAR_MAXBUFF + 8], g[16], o[16];
    snprintf(f, sizeof f, "/F:%s", uni_lanzadoPorSuite ? PAR_FIRMA_LANZADOR : PAR_PALABRA_DEFECTO);
    snprintf(g, sizeof g, "/G:%u", (unsigned)ope_nGrupoActual);
    // opcion counts from 1 and the parameter from 0: 3 gives "/O:2". For 0 the text is built but
    // not sent, as only the first four parameters are passed.
    snprintf(o, sizeof o, "/O:%d", (int)opcion - 1);
    const char *p[] = {programa, fichero, f, g, o};
    return entrega(programa, opcion != 0 ? 5 : 4, p, CIERTO, 3);
}

// Ends in a single call: the answer is -1 on every path, whether the user refused, something
// failed or the hand-over was made.
int ope_cimentacion(char tecla, int opcion, void *planta)
{
    (void)tecla;
    if (opcion == -1) return -1;
    if (!uni_lanzadoPorSuite && !uni_lanzadoPorMenu) {
        caja(OPE_SIN_Q8W_CIMENTACION, FALSO);
        return -1;
    }
    planta_uni_t *pl = static_cast<planta_uni_t *>(planta);
    if (pl == NULL || !caja("#766#", CIERTO)) return -1;
    // A calculated job exports its data anew, and a failed export stops here. One that is not
    // calculated can only go on with a .CIM file already there, and only after a second
    // confirmation.
    if (vdefObra.calculada) {
        if (!expacim_exporta(&vdefObra)) return -1;
    } else {
        char *nomfich = uni_fichero_de_obra(".CIM");
        BOOL existe = nomfich != NULL && vdir_existe_fichero(nomfich);
        if (!existe) {
            // The file name may be NULL, which counts as a missing file; the message then shows
            // the job name instead.
            std::string t = std::string("No existe el fichero ") + (nomfich != NULL ? nomfich : uni_nombreObra);
            caja(t.c_str(), FALSO);
            cad_libera(nomfich);
            return -1;
        }
        cad_libera(nomfich);
        char *pregunta = msg_copia_texto(OPE_CATALOGO_ENTORNO, 1206, 0);
        BOOL si = caja(pregunta != NULL ? pregunta : "", CIERTO);
        msg_libera_copia(pregunta);
        if (!si) return -1;
    }
    ope_pasa_a_programa(OPE_GRUNDEL, pl, 0);
    return -1;
}

int hnd_op_cimentacion(char tecla, int opcion, void *planta)
{
    return ope_cimentacion(tecla, opcion, planta);
}

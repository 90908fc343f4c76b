// opecalc.cpp - the calculation operation of the floor mode (see opecalc.h).
#include "opecalc.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "opc.h"
#include "param.h"
#include "velkdir.h"
#include "velkio.h"
#include "chkobra.h"
#include "chkpilar.h"
#include "cpimu.h"
#include "defectos.h"
#include "dlginfo.h"
#include "fin.h"
#include "fpe.h"
#include "ligulos.h"
#include "listas.h"
#include "mensajes.h"
#include "obra.h"
#include "obrapath.h"
#include "opecg.h"
#include "ope.h"
#include "opetras.h"
#include "opciones.h"
#include "vigfich.h"
#include "panyo.h"
#include "planta.h"
#include "plantesp.h"
#include "textuni.h"
#include "tramopil.h"
#include "uni.h"
#include "vdefobra.h"
#include "acciones.h"
#include "veassert.h"
#include "velkfrnt.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "viga.h"

#define MODULO_FUENTE "opecalc"

// Index from 0 to 6 of the option in progress, or -1 when there is none. Only 0, 4, 5 and 6 are
// kept here, because they run over several calls of ope_calculo while the graphic check waits; 1,
// 2 and 3 finish within the call that chose them.
int ope_opcionCalculo = -1;
// NULL means the standard options box. A replacement must answer in the same numbering: 0 for no
// choice, 1 to 7 for the options.
static ope_dialogo_calculo_t s_dialogo = NULL;

// Texts of the seven options, in the order of the dialog.
static const int s_textosOpcion[OPE_NUM_OPCIONES_CALCULO] = {411, 412, 460, 465, 413, 414, 415};

void ope_pon_dialogo_calculo(ope_dialogo_calculo_t dialogo) { s_dialogo = dialogo; }

// The graphic check is reset too, because a check left waiting would make ope_pasa_a_calculo skip
// dropping the old results.
void ope_reinicia_calculo(void)
{
    ope_opcionCalculo = -1;
    s_dialogo = NULL;
    ope_comp_graficas_reinicia();
}

/* ---------------------------------------------------------------- the dialog's switches */

static BOOL algun_grupo_sin_calcular(const obra_t *obra)
{
    // The foundation's results are tested apart from the array: grupo[] is read from 0 to
    // numGrupos - 1, while group numbers run from 0 to numGrupos.
    if (!obra->calculada || obra->calcCim == NULL) return CIERTO;
    for (uint16_t g = 0; g < obra->numGrupos; g++)
        if (obra->grupo == NULL || obra->grupo[g].calc == NULL) return CIERTO;
    return FALSO;
}

// CIERTO when nombre is, byte for byte and case included, the path that the .EHP file of this job
// has. nombre may lack a terminator, so it is never read past tam. With tam 8 and an expected path
// of 9 characters at most 8 are counted, the lengths differ and the answer is FALSO, so a cut path
// does not pass for a whole one.
BOOL ope_sismo_es_de_obra(const char *nombre, size_t tam, const char *obra)
{
    if (nombre == NULL || obra == NULL) return FALSO;
    char *esperado = opath_fichero_obra_tmp(obra, ".EHP");
    if (esperado == NULL) return FALSO;
    const size_t n = strlen(esperado);
    const size_t leido = strnlen(nombre, tam);
    BOOL igual = n == leido && strncmp(nombre, esperado, n) == 0;
    cad_libera(esperado);
    return igual;
}

// ---- the solver's files of the job calculated last
static void *lee_sismo(const uint16_t *version, FILE *fichero) { return datsismo_lee(version, fichero); }
// Adapter to the callback type of fr_path_esfuerzos_prv: it receives the address of the pointer,
// not the pointer itself.
static void destruye_sismo(void **sismo) { datsismo_libera((datsismo_t **)sismo); }

// On FALSO nombre is left untouched. On CIERTO the caller must bound each read of it by tam, as
// ope_sismo_es_de_obra does with strnlen.
BOOL fsol_obra_del_sismo(char *nombre, size_t tam)
{
    if (nombre == NULL || tam == 0) return FALSO;
    char *path = fr_path_esfuerzos_prv(lee_sismo, destruye_sismo);
    if (path == NULL) return FALSO;
    // the field as the caller keeps it: not terminated when the path fills it
    memset(nombre, 0, tam);
    const size_t n = strlen(path);
    memcpy(nombre, path, n < tam ? n : tam);
    cad_libera(path);
    return CIERTO;
}

static BOOL posproceso_posible(obra_t *obra)
{
    // Complete results in memory are not enough: the solver's files may belong to another job
    // calculated since, so the path they carry is compared with this job's name last.
    if (algun_grupo_sin_calcular(obra) || !fpe_existen_esfuerzos(obra) || m_vigas_separadas != 0 ||
        !vig_hay_porticos_obra(obra))
        return FALSO;
    char nombre[VELK_MAX_PATH];
    if (!fsol_obra_del_sismo(nombre, sizeof nombre)) return FALSO;
    return ope_sismo_es_de_obra(nombre, sizeof nombre, obra->nombre);
}

// Fills one switch per option, 1 shown and 0 hidden; options 0 and 4 stay shown whatever the job
// holds. With three groups, current group 2 keeps 4, 5 and 6, and current group 3 loses 5. With a
// single group that is current, both 5 and 6 are hidden.
void ope_opciones_visibles(obra_t *obra, uint16_t grupo, int16_t visibles[OPE_NUM_OPCIONES_CALCULO])
{
    for (int i = 0; i < OPE_NUM_OPCIONES_CALCULO; i++) visibles[i] = 1;
    if (!posproceso_posible(obra)) visibles[1] = visibles[2] = 0;
    if (!(obra->calculada && (obra->numPilares > 0 || obra_num_pantallas(obra) > 0) &&
          obra_comprueba_resultados(obra, FALSO)))
        visibles[3] = 0;
    if (grupo == 0 || grupo == obra->numGrupos) visibles[5] = 0;
    if (obra->numGrupos == 1) visibles[6] = 0;
}

static int16_t pregunta_opcion(obra_t *obra)
{
    // Set before the question is asked, so it stays set even when the dialog is cancelled.
    fin_grabarDatosObra = CIERTO;
    char *textos[OPE_NUM_OPCIONES_CALCULO];
    int16_t visibles[OPE_NUM_OPCIONES_CALCULO];
    for (int i = 0; i < OPE_NUM_OPCIONES_CALCULO; i++) {
        char *t = msg_expande(tu_clave_mensaje(s_textosOpcion[i]));
        // Each slot must hold a text of its own, even an empty one, because the dialog gets all
        // seven and the loop below frees them all.
        textos[i] = t != NULL ? t : cad_duplica("");
    }
    ope_opciones_visibles(obra, ope_nGrupoActual, visibles);
    const char **ct = const_cast<const char **>(textos);
    int16_t r = s_dialogo != NULL ? s_dialogo(ct, visibles)
                                  : di_DlogOpcionesVisibles("#55#", OPE_NUM_OPCIONES_CALCULO, ct, visibles);
    for (int i = 0; i < OPE_NUM_OPCIONES_CALCULO; i++) cad_libera(textos[i]);
    // The dialog counts from 1 and gives 0 for no choice; from here on options count from 0 and -1
    // means none. An answer of 5 becomes option 4.
    return (int16_t)(r - 1);
}

/* ---------------------------------------------------------------- before the hand-over */

int16_t ope_comprueba_pilares(obra_t *obra)
{
    // Goes to 1 at the first problem and never back. The function does not stop there, so the user
    // sees the problems of every floor in one pass before the caller refuses to go on.
    int16_t r = 0;
    // The columns cut by the floor structure of every group, floor by floor:
    // the bands of the beams and slabs that meet each column go into the
    // job's column records, which the calculation reads its support zones
    // and nodes from.  The foundation group only when it is worked on with
    // the others; otherwise the columns start flush at their base.
    for (uint16_t g = 0; g <= obra->numGrupos; g++) {
        if (g == 0 && def_grupo_cimentacion() == 0) continue;
        planta_uni_t *pl = ple_grupo_numero(g);
        if (pl != NULL) bp_calcula_tramos_planta(pl, g);
    }
    // The storeys each floor's columns are left without: the plain floors
    // of a line are moved to make room where they can, the others named.
    for (uint16_t p = 1; p <= obra->numPlantas; p++) {
        lista_t *l = bp_pilares_sin_altura(p);
        if (l == NULL) continue;
        std::vector<const char *> refs;
        for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l))
            refs.push_back((const char *)l_dato(n));
        // The references point into the list's own data, so they must be joined into one text
        // before the list is freed.
        char *nombres = cad_lista_textos("", refs.data(), (unsigned short)refs.size());
        l_liberar(l);
        const char *t242 = msg_texto(TU_CATALOGO_UNIDIR, 242);
        std::string t = t242 != NULL ? t242 : "";
        std::string texto;
        // The order "sd" matches the arguments below, a text and then an int; any other order of
        // conversions would make snprintf read the wrong types. A text that does not fit is shown
        // as it stands, with the names and the floor after it, for instance "... P1 (3)".
        if (ope_formato_admite(t.c_str(), "sd")) {
            // The first call only measures. The second is given n + 1 bytes, and its closing zero
            // falls on the string's own terminator.
            const int n = snprintf(NULL, 0, t.c_str(), nombres, (int)p);
            texto.resize(n > 0 ? (size_t)n : 0);
            if (n > 0) snprintf(texto.data(), (size_t)n + 1, t.c_str(), nombres, (int)p);
        } else {
            texto = t + " " + nombres + " (" + std::to_string(p) + ")";
        }
        cad_libera(nombres);
        ope_caja(texto.c_str(), FALSO);
        r = 1;
    }
    if (obra_comprueba_continuidad_pilares(obra)) r = 1;
    return r;
}

// The beams and panels of the foundation group that the calculation would
// reinforce.
static BOOL cimentacion_con_armado(void)
{
    // A missing foundation group counts as nothing to reinforce, so the question in
    // ope_pasa_a_calculo is not asked.
    planta_uni_t *pl = ple_grupo_numero_bas(0);
    if (pl == NULL) return FALSO;
    lista_t *vigas = pl_vigas(pl);
    for (nodo_lista_t *n = vigas != NULL ? l_primero(vigas) : NULL; n != NULL; n = l_siguiente(n, vigas)) {
        // One beam of a type other than these four is enough to answer CIERTO; the panels are
        // looked at only when there is none.
        const tipoViga_t t = vi_tipo((const viga_t *)l_dato(n));
        if (t != VCIMENTACION && t != BABACO && t != VPIL_PANTALLA && t != VMURO_OBRA) return CIERTO;
    }
    lista_t *panyos = pl_panyos(pl);
    for (nodo_lista_t *n = panyos != NULL ? l_primero(panyos) : NULL; n != NULL; n = l_siguiente(n, panyos)) {
        const panyo_t *pa = (const panyo_t *)l_dato(n);
        if (!pa_hueco(pa) && !pa_losa_sobre_terreno(pa)) return CIERTO;
    }
    return FALSO;
}

/* ---------------------------------------------------------------- the runs */

// The graphic check's step and what follows it: -1 ended, 0 waiting, 1 passed.
static int16_t paso_comprobacion(char tecla, int opcion, planta_uni_t *planta, const char *mensaje)
{
    // Advances the check once and then reads its state. On 0 the caller must return and be called
    // again with the next key; the hand-over may follow only on 1.
    ope_comp_graficas(tecla, opcion, planta);
    switch (ope_comp_graficas_estado()) {
    case OPECG_TERMINADA:
        if (ope_comp_graficas_problema()) {
            ope_caja(mensaje, FALSO);
            return -1;
        }
        // The check has passed, but the hand-over is made only when the program was started by the
        // suite or by the menu; otherwise the user is told so and the operation ends.
        if (!uni_lanzadoPorSuite && !uni_lanzadoPorMenu) {
            ope_caja(OPE_SIN_Q8W, FALSO);
            return -1;
        }
        return 1;
    case OPECG_ABANDONADA: return -1;
    case OPECG_ESPERANDO: return 0;
    default: ERROR_INTERNO(); return -1;
    }
}

// Called again for each key while the graphic check waits, so every step before the check must be
// guarded against running twice. Returns 0 while waiting and -1 when it stops; otherwise the
// result is that of ope_entrega_a_calculo.
int16_t ope_pasa_a_calculo(char tecla, int opcion, planta_uni_t *planta)
{
    if (planta == NULL) return -1;
    // First entry only. Once the check is waiting, the old results have already been dropped and
    // the call just carries the check on.
    if (ope_comp_graficas_estado() != OPECG_ESPERANDO) {
        if (!opc_deja_calculo(FALSO, planta)) return -1;
        // The calculation is never handed a job that still holds its old
        // results.
        if (vdefObra.calculada || vdefObra.con_resultados) return -1;
    }
    ope_comp_graficas_inicia(0, planta, CIERTO);
    planta_uni_t *pl = ope_comp_graficas_planta_en_pantalla();
    const int16_t r = paso_comprobacion(tecla, opcion, pl, "#1473#");
    if (r != 1) return r;
    // The old results went on the first entry, so answering no here leaves the job uncalculated.
    if (cimentacion_con_armado() && !ope_caja("#1238#", CIERTO)) return -1;
    // The slab steps after the solver reinforce and check every mesh of the
    // job: their list goes with the hand-over.
    planta_uni_t *actual = ope_grupo_actual(NULL);
    // The pointer goes by address, and whatever it holds afterwards is the floor handed over, so
    // actual must not be replaced by planta below. Only a negative result is a failure.
    if (ligulos_escribe_mallas_calculo(&actual) < 0) return -1;
    return ope_entrega_a_calculo(actual);
}

// tipo is the option less 4, so option 5 arrives as 1. It sets the group where the check starts
// and its last argument: 0 and 1 start at the current group, 2 at group 0 with the same arguments
// as the full calculation. Unlike ope_pasa_a_calculo, this does not drop the job's results.
int16_t ope_pasa_a_preproceso(char tecla, int opcion, planta_uni_t *planta, int16_t tipo)
{
    if (planta == NULL) return -1;
    switch (tipo) {
    case 0: ope_comp_graficas_inicia(ope_nGrupoActual, planta, FALSO); break;
    case 1: ope_comp_graficas_inicia(ope_nGrupoActual, planta, CIERTO); break;
    case 2: ope_comp_graficas_inicia(0, planta, CIERTO); break;
    default: ERROR_INTERNO(); return -1;
    }
    const int16_t r = paso_comprobacion(tecla, opcion, ope_comp_graficas_planta_en_pantalla(), "#1478#");
    if (r != 1) return r;
    return ope_entrega_a_preproceso(ope_comp_graficas_planta_en_pantalla(), tipo);
}

/* ---------------------------------------------------------------- the operation */

static int ejecuta_opcion(char tecla, int opcion, planta_uni_t *pl)
{
    // Options 1, 2 and 3 are never stored in ope_opcionCalculo, so reaching the default is an
    // internal error.
    switch (ope_opcionCalculo) {
    case 0: return ope_pasa_a_calculo(tecla, opcion, pl);
    case 4: case 5: case 6: return ope_pasa_a_preproceso(tecla, opcion, pl, (int16_t)(ope_opcionCalculo - 4));
    default: ERROR_INTERNO(); return -1;
    }
}

// Returns 0 to be called again and -1 when finished. Choosing option 4 saves the floor, checks the
// columns, stores 4 and returns 0; the following calls skip the dialog and go through
// ejecuta_opcion until one of them gives -1. An opcion of -1 means leaving, and it is passed on to
// a waiting check so that the check can end itself.
int ope_calculo(char tecla, int opcion, void *planta)
{
    planta_uni_t *pl = static_cast<planta_uni_t *>(planta);
    if (pl == NULL) return 0;
    int r;
    if (ope_opcionCalculo != -1) {
        // leaving before the check started: nothing to stop
        r = opcion == -1 && ope_comp_graficas_estado() != OPECG_ESPERANDO ? -1 : ejecuta_opcion(tecla, opcion, pl);
    } else if (opcion == -1) {
        r = -1;
    } else if (obra_comprueba_antes_de_calcular(&vdefObra, 2, cpimu_pilares_y_pantallas_con_muros_correctos)) {
        r = -1;
    } else {
        const int16_t o = pregunta_opcion(&vdefObra);
        r = -1;
        switch (o) {
        case -1: break;
        case 0: case 4: case 5: case 6:
            // The order matters: the columns are worked out only after a successful save, and the
            // option is stored only when both steps pass. Otherwise r stays -1 and the next call
            // starts again at the dialog.
            if (ope_graba_antes_de_entregar(pl, o == 0 ? "#1473#" : "#1478#", FALSO) &&
                !ope_comprueba_pilares(&vdefObra)) {
                ope_opcionCalculo = o;
                r = 0;
            }
            break;
        case 1: case 2:
            if (uni_lanzadoPorSuite || uni_lanzadoPorMenu) {
                // The operation ends here whatever the user answers, since r is already -1.
                if (ope_caja("#763#", CIERTO)) ope_pasa_a_posproceso(pl, o == 2);
            } else {
                ope_caja(OPE_SIN_Q8W, FALSO);
            }
            break;
        case 3:
            rearmpil_rearma_pilares(&vdefObra);
            mens_pon_textos("", NULL, 7, 11);
            break;
        default: ERROR_INTERNO(); break;
        }
    }
    // Each way of ending passes through here; an option left stored would make the next start skip
    // the checks and the dialog.
    if (r == -1) ope_opcionCalculo = -1;
    return r;
}

/* ---------------------------------------------------------------- back from the driver */

// The step lines' fields: a name of lower-case letters, a code, a reason.
static BOOL lee_entero(const std::string &s, int32_t *v)
{
    // Accepts an optional minus and one to four digits, so the value lies between -9999 and 9999
    // and atoi cannot overflow. "-7" and "0011" are read; "", "-", "+5" and "12345" are refused,
    // and v is then left as it was.
    size_t i = s.size() > 0 && s[0] == '-' ? 1 : 0;
    if (s.size() == i || s.size() - i > 4) return FALSO;
    for (size_t k = i; k < s.size(); k++)
        if (s[k] < '0' || s[k] > '9') return FALSO;
    *v = (int32_t)atoi(s.c_str());
    return CIERTO;
}

static BOOL lee_paso(const std::string &linea, ope_paso_registro_t *paso)
{
    // Splits at the first two tabs: "takra\t11\t" gives the name takra, the code 11 and an empty
    // reason. The second tab is required even without a reason, and a third one is refused below
    // as a control character.
    const size_t t1 = linea.find('\t');
    const size_t t2 = t1 == std::string::npos ? t1 : linea.find('\t', t1 + 1);
    if (t2 == std::string::npos) return FALSO;
    const std::string nombre = linea.substr(0, t1), codigo = linea.substr(t1 + 1, t2 - t1 - 1),
                      motivo = linea.substr(t2 + 1);
    // The name must leave room for its terminator. A reason may have exactly OPE_MAX_MOTIVO
    // characters, so its field needs one byte more for the zero copied with it.
    if (nombre.empty() || nombre.size() >= sizeof paso->nombre || motivo.size() > OPE_MAX_MOTIVO) return FALSO;
    for (char ch : nombre)
        if (ch < 'a' || ch > 'z') return FALSO;
    // The cast keeps accented letters: with a signed char, bytes from 0x80 up would be negative
    // and taken for control characters.
    for (char ch : motivo)
        if ((unsigned char)ch < 0x20) return FALSO;
    if (!lee_entero(codigo, &paso->codigo)) return FALSO;
    memcpy(paso->nombre, nombre.c_str(), nombre.size() + 1);
    memcpy(paso->motivo, motivo.c_str(), motivo.size() + 1);
    return CIERTO;
}

// Reads "drumel", then the step lines, then "fin", a tab and a code.
// "drumel\r\nvestrin\t0\t\r\nfin\t0\r\n" gives one step and fin 0. On FALSO the record may be
// partly filled and must not be used.
BOOL ope_lee_registro_calculo(const char *texto, size_t tam, ope_registro_calculo_t *registro)
{
    if (registro == NULL) return FALSO;
    memset(registro, 0, sizeof *registro);
    if (texto == NULL) return FALSO;
    std::string s(texto, tam);
    // A Ctrl-Z ends the text, as in DOS text files; whatever follows it is ignored.
    const size_t z = s.find('\x1a');
    if (z != std::string::npos) s.resize(z);
    int n = 0;   // lines read
    BOOL fin = FALSO;
    size_t p = 0;
    while (p < s.size()) {
        size_t e = s.find('\n', p);
        std::string linea = s.substr(p, e == std::string::npos ? std::string::npos : e - p);
        p = e == std::string::npos ? s.size() : e + 1;
        if (!linea.empty() && linea.back() == '\r') linea.pop_back();
        // Even an empty line after the last one makes the record invalid; the line end that closes
        // the "fin" line does not count as a further line.
        if (fin) return FALSO;   // nothing after the last line
        if (n++ == 0) {
            if (linea != "drumel") return FALSO;
        } else if (linea.rfind("fin\t", 0) == 0) {
            if (!lee_entero(linea.substr(4), &registro->fin)) return FALSO;
            fin = CIERTO;
        } else {
            if (registro->num_pasos >= OPE_MAX_PASOS_REGISTRO) return FALSO;
            if (!lee_paso(linea, &registro->pasos[registro->num_pasos])) return FALSO;
            registro->num_pasos++;
        }
    }
    // A record cut short, by a driver that never reached its end, has no "fin" line and is refused
    // although all its steps were readable.
    return fin;
}

// Index of the first step with a code other than 0, or -1 when there is none or registro is NULL.
// Code 11 from takra does not count as a failure: takra with 11 is passed over, while takra with
// 12, or another step with 11, is returned.
int ope_paso_fallido(const ope_registro_calculo_t *registro)
{
    for (int i = 0; registro != NULL && i < registro->num_pasos; i++) {
        const ope_paso_registro_t &p = registro->pasos[i];
        if (p.codigo != 0 && !(p.codigo == 11 && strcmp(p.nombre, "takra") == 0)) return i;
    }
    return -1;
}

BOOL ope_es_vuelta_de_calculo(int num, char **parametros)
{
    return num > 0 && parametros != NULL && parametros[0] != NULL &&
           cad_cadenas_iguales_may_o_min(parametros[0], OPE_DRUMEL);
}

#define OPE_CALCULO_LARGO_MAXIMO 65536   // a record is far shorter

void ope_vuelta_de_calculo(planta_uni_t *planta)
{
    FILE *f = lc_fopen_si_existe(OPE_REGISTRO_CALCULO, "rb");
    if (f == NULL) {
        ope_caja("No hay registro del c\xA0lculo (" OPE_REGISTRO_CALCULO "): no se sabe c\xA2mo ha terminado.", FALSO);
        return;
    }
    std::string texto;
    char buf[4096];
    size_t n;
    while (texto.size() <= OPE_CALCULO_LARGO_MAXIMO && (n = fread(buf, 1, sizeof buf, f)) > 0) texto.append(buf, n);
    fclose(f);
    ope_registro_calculo_t r;
    // The loop stops after the block that passes the limit, so texto holds at most 65536 + 4096 =
    // 69632 bytes; a text over the limit is refused without being parsed.
    if (texto.size() > OPE_CALCULO_LARGO_MAXIMO || !ope_lee_registro_calculo(texto.data(), texto.size(), &r)) {
        // The literal is split after \xA4 because a hexadecimal escape takes every hex digit that
        // follows, and the "ad" of the next letters would become part of it. The same goes for
        // "c\xA2" "digo" below.
        ope_caja("El registro del c\xA0lculo (" OPE_REGISTRO_CALCULO ") est\xA0 da\xA4" "ado: no se sabe c\xA2mo ha terminado.",
                 FALSO);
        return;
    }
    const int i = ope_paso_fallido(&r);
    if (i < 0) {
        // the floors' meshes take the numbers their bar files carry
        for (int k = 0; k < r.num_pasos; k++)
            if (strcmp(r.pasos[k].nombre, "vestrin") == 0 && planta != NULL) {
                // Done once, and only when the record holds a vestrin step; without a floor
                // nothing is numbered.
                ligulos_numera_mallas_calculadas(&planta);
                break;
            }
        return;
    }
    const ope_paso_registro_t &p = r.pasos[i];
    std::string m;
    const std::string motivo = p.motivo[0] != '\0' ? std::string(": ") + p.motivo : std::string();
    // This step is the exception: the job stays calculated, so the function must return before the
    // clean-up at the end.
    if (strcmp(p.nombre, "kondra") == 0) {
        m = "El dimensionado de pilares no ha terminado (c\xA2" "digo " + std::to_string(p.codigo) + ")" + motivo +
            ".\nLa obra queda calculada sin resultados.";
        ope_caja(m.c_str(), FALSO);
        return;
    }
    // Code -1 stands for a step that could not be started, so the message leaves out both the code
    // and the reason.
    if (p.codigo == -1)
        m = std::string("El c\xA0lculo se ha detenido: no se puede ejecutar ") + p.nombre + ".";
    else
        m = std::string("El c\xA0lculo se ha detenido en ") + p.nombre + " (c\xA2" "digo " + std::to_string(p.codigo) + ")" +
            motivo + ".";
    m += "\nLa obra queda sin calcular.";
    ope_caja(m.c_str(), FALSO);
    // the state the stopped steps left: no calculation, no result file
    opc_deja_calculo(FALSO, planta);
    // The answer of opc_deja_calculo is not looked at, so a job still marked calculated is
    // released here; otherwise it would keep results in memory whose files are deleted next.
    if (vdefObra.calculada) obra_libera_calculo(&vdefObra);
    if (vdefObra.nombre != NULL) obra_borra_ficheros_calculo(vdefObra.nombre);
    fin_grabarDatosObra = CIERTO;
}

int hnd_op_calculo(char tecla, int opcion, void *planta)
{
    return ope_calculo(tecla, opcion, planta);
}

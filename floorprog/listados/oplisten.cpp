// oplisten.cpp - the run of the beam reinforcement listing (oplisten.h).
#define MODULO_FUENTE "oplisten (UNIDIR)"

#include "oplisten.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "aliviga.h"
#include "avi.h"
#include "mensajes.h"
#include "textuni.h"
#include "velkmsg.h"
#include "array.h"
#include "defectos.h"
#include "dlginfo.h"
#include "etiqvig.h"
#include "favl.h"
#include "ifav.h"
#include "fdl.h"
#include "ilja.h"
#include "iniu.h"
#include "lsma.h"
#include "lstarfce.h"
#include "obramat.h"
#include "panyo.h"
#include "plantesp.h"
#include "iljr.h"
#include "obra.h"
#include "obragrup.h"
#include "obranom.h"
#include "ope.h"
#include "planta.h"
#include "uni.h"
#include "vdefobra.h"
#include "veassert.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vigfich.h"

// The group number is read from the floor itself, so the header matches the floor about to be
// listed. FALSO comes back without a floor or when the header writer fails; escribe then lists no
// alignment under it, and a run by groups ends there.
BOOL opl_cabecera_grupo(BOOL reducido, struct planta_uni_t *planta)
{
    if (planta == NULL) return FALSO;
    const uint16_t g = (uint16_t)pl_nGrupo_planta(planta);
    char *nombre = obra_nombre_grupo_o_cimentacion(&vdefObra, g);
    const int16_t plantas = (int16_t)obra_numplantas_grupo(&vdefObra, g);
    // A group without a name is passed as an empty string, so the header writers are not handed
    // NULL. The name is released here, and only after the call that reads it.
    const BOOL r = reducido ? ilja_cabecera_grupo_reducido((int16_t)g, nombre != NULL ? nombre : "", plantas)
                            : ilja_cabecera_grupo((int16_t)g, nombre != NULL ? nombre : "", plantas);
    if (nombre != NULL) mem_free(nombre);
    return r;
}

BOOL opl_listado_alineacion(int16_t nPortico, int16_t nG, int32_t posicion_laj, const BOOL o[6], BOOL sin_negrita,
                            BOOL reducido, int16_t nPEnDisco)
{
    // The reduced writer takes no o[OPL_FLECHAS], so that option changes nothing in a reduced
    // listing. nPortico is the alignment's place in the floor counted from 1, while nPEnDisco is
    // the number that alvi_numero_portico gives; the two must not be swapped.
    if (reducido)
        return iljr_imprime_portico(nPortico, nG, posicion_laj, o[OPL_ARMADO], o[OPL_PUNTOS], o[OPL_CUANTIAS],
                                    o[OPL_MAXIMOS], o[OPL_TRES_PUNTOS], sin_negrita, nPEnDisco);
    return ilja_imprime_portico(nPortico, nG, posicion_laj, o[OPL_ARMADO], o[OPL_PUNTOS], o[OPL_CUANTIAS],
                                o[OPL_MAXIMOS], o[OPL_TRES_PUNTOS], o[OPL_FLECHAS], sin_negrita, nPEnDisco);
}

// Only the presence of SI_BASIC counts, not its value: SI_BASIC=0 also gives CIERTO. escribe asks
// once to open the frame source and again to close it, so the answer has to stay the same during a
// run.
static BOOL basico(void) { return getenv("SI_BASIC") != NULL ? CIERTO : FALSO; }

// The conversions of a floor text, in order ('s', 'd'; "" when it has
// none); "?" for anything else, which is then not formatted.
static std::string conversiones(const char *t)
{
    std::string c;
    for (; *t != '\0'; t++) {
        if (*t != '%') continue;
        // "%%" prints a percent sign and takes no argument, so both characters are passed over;
        // otherwise the second one in "%%d" would be read as the start of a "%d".
        if (t[1] == '%') { t++; continue; }
        // Widths and lengths such as "%5d" or "%ld" are refused too, and a lone '%' at the end
        // finds the terminator here and returns before t can run past it. For example "%s: %d/%d"
        // gives "sdd" and "100%" gives "?".
        if (t[1] != 'd' && t[1] != 's') return "?";
        c += *++t;
    }
    return c;
}

// The progress of the run on the message line: text 183 (group name,
// alignment k of n) when grupo is given, else text 184 (alignment k).  The
// text comes from the floor texts file, so it is formatted only when its
// conversions are the ones expected.
static void progreso(int texto, const char *grupo, int k, int n)
{
    const char *t = tu_texto(texto);
    if (t == NULL || *t == '\0') return;
    char b[256];
    const std::string c = conversiones(t);
    // The arguments follow the text's own order: group name, k, n. A text with the same
    // conversions in another order, such as "dsd", is not shown, because snprintf would take an
    // integer for a pointer.
    if (grupo != NULL && c == "sdd") snprintf(b, sizeof b, t, grupo, k, n);
    else if (grupo == NULL && c == "d") snprintf(b, sizeof b, t, k);
    else return;
    met_info2(b, NULL);
}

// The group's alignments listed; FALSO when a writer stopped.
static BOOL lista_grupo(planta_uni_t *pl, uint16_t g, BOOL reducido)
{
    array_t *alineaciones = pl_alivigas(pl);
    const uint32_t n = alineaciones != NULL ? arr_GetNumElementos(alineaciones) : 0;
    BOOL sigue = CIERTO;
    // k counts from 1 and also advances over skipped alignments, so the number listed is the place
    // in the floor's array: with the second of three skipped, 1 and 3 are listed.
    for (uint32_t k = 1; k <= n && sigue; k++) {
        const aliviga_t *alvi = (const aliviga_t *)arr_GetPuntero(alineaciones, k - 1);
        if (alvi == NULL || !alvi_tiene_datos(alvi) || alvi_de_zapata_corrida(alvi, pl)) continue;
        char *nombre = obra_nombre_grupo_o_cimentacion(&vdefObra, g);
        progreso(OPL_TEXTO_GRUPO_ALINEACION, nombre != NULL ? nombre : "", (int)k, (int)n);
        if (nombre != NULL) mem_free(nombre);
        avi_dibuja(const_cast<aliviga_t *>(alvi), pl);
        sigue = opl_listado_alineacion((int16_t)k, (int16_t)g, alvi_valor_a(alvi), oplisten_opciones(), oplisten_sin_negrita(), reducido,
                                       (int16_t)alvi_numero_portico(alvi));
        // The second call takes off the highlight put on before the listing. Here it is done even
        // when the writer stopped, unlike in lista_alineaciones.
        avi_dibuja(const_cast<aliviga_t *>(alvi), pl);
    }
    return sigue;
}

// The picked alignments of the current floor, by number; FALSO when a
// writer stopped.  An alignment that has no data or stands on a strip
// footing is skipped but keeps its number.
static BOOL lista_alineaciones(planta_uni_t *pl, const uint16_t *numeros, int16_t n, BOOL reducido)
{
    array_t *alineaciones = pl_alivigas(pl);
    const uint32_t total = alineaciones != NULL ? arr_GetNumElementos(alineaciones) : 0;
    const uint16_t g = (uint16_t)pl_nGrupo_planta(pl);
    for (int16_t i = 0; i < n; i++) {
        const uint16_t k = numeros[i];
        // The numbers count from 1 and the array from 0, so 0 has to be refused before the
        // subtraction. With total 5, the numbers 3, 0, 7 list just the element at index 2.
        if (k == 0 || k > total) continue;   // gone since it was picked
        aliviga_t *alvi = (aliviga_t *)arr_GetPuntero(alineaciones, (uint32_t)k - 1);
        if (alvi == NULL || !alvi_tiene_datos(alvi) || alvi_de_zapata_corrida(alvi, pl)) continue;
        progreso(OPL_TEXTO_ALINEACION, NULL, (int)k, 0);
        avi_dibuja(alvi, pl);
        if (!opl_listado_alineacion((int16_t)k, (int16_t)g, alvi_valor_a(alvi), oplisten_opciones(),
                                    oplisten_sin_negrita(), reducido, (int16_t)alvi_numero_portico(alvi)))
            return FALSO;   // the highlight stays on the alignment that stopped
        avi_dibuja(alvi, pl);
    }
    return CIERTO;
}

// The run: the source opened, the listing started, the alignments or the
// groups listed, the listing ended and the source closed.  The floor
// current at the end is returned.
static planta_uni_t *escribe(const uint16_t *alineaciones, int16_t numAlineaciones, const uint8_t *grupos,
                             vimpr_salida_t *salida, BOOL conInfo, planta_uni_t *planta, BOOL sin_cim_vacia)
{
    def_marca_cambiado();
    // Bit 0x40 of the reinforcement bits chooses the reduced form for the whole run: header,
    // alignments and opening call must agree on it, so it is read once.
    const BOOL reducido = (lst_bits_armado() & 0x40) != 0 ? CIERTO : FALSO;
    uint16_t inicial = 0;
    planta_uni_t *actual = ope_grupo_actual(&inicial);
    if (actual == NULL) actual = planta;
    // by groups other floors become current: a floor whose edits could not
    // be saved would lose them, so nothing is listed
    if (alineaciones == NULL && actual != NULL && !ope_graba_planta(actual, CIERTO, CIERTO)) {
        di_DlogInfo("%s", msg_texto(OPL_RECURSOS, OPL_TEXTO_NO_GRABADA));
        // The output passed in is this function's to close: each return before the listing starts
        // closes it, and so does a failed opening below. Callers must not use it afterwards.
        if (salida != NULL) vimpr_cierra_salida(salida);
        return actual;
    }
    const char *obra = vdefObra.nombre != NULL ? vdefObra.nombre : "";
    const BOOL abierto = basico() ? favl_abre_fichero(obra) == 1 : vig_abre_fichero_porticos(obra);
    if (!abierto) {
        if (salida != NULL) vimpr_cierra_salida(salida);
        return actual;
    }
    planta_uni_t *final = actual;
    if (reducido ? ilja_abre_reducido(salida, oplisten_sin_negrita()) : ilja_abre(salida, oplisten_sin_negrita())) {
        if (conInfo && fdl_datos_impresion() != NULL) ifav_imprime_informacion(salida, fdl_datos_impresion(), reducido);
        if (alineaciones != NULL) {
            // A writer that stops needs no handling here, since the listing and the source are
            // closed below in either case.
            if (actual != NULL && opl_cabecera_grupo(reducido, actual))
                lista_alineaciones(actual, alineaciones, numAlineaciones, reducido);
        } else {
            BOOL sigue = CIERTO;
            // The flags are indexed by group number from 0 to numGrupos, so the array needs
            // numGrupos + 1 entries.
            for (uint16_t g = 0; g <= vdefObra.numGrupos && sigue; g++) {
                if (grupos == NULL || !grupos[g]) continue;
                planta_uni_t *pl = ope_activa_grupo(g, 1, FALSO);
                // Without the floor asked for, the loop ends rather than listing another group's
                // alignments under this number; the initial group is still made current again
                // below.
                if (pl == NULL || pl_nGrupo_planta(pl) != g) break;
                if (g == 0 && sin_cim_vacia && pl_es_planta_vacia(pl)) continue;
                sigue = opl_cabecera_grupo(reducido, pl) && lista_grupo(pl, g, reducido);
            }
            // The floor is taken anew from the selector instead of reusing actual, because other
            // groups have been current meanwhile. Callers should go on with the returned pointer,
            // not the one they passed.
            if (actual != NULL) final = ope_activa_grupo(inicial, 1, FALSO);
        }
        ilja_cierra();
    } else if (salida != NULL) {
        vimpr_cierra_salida(salida);
    }
    met_fin_mensaje();
    if (basico()) favl_cierra_fichero();
    else vig_cierra_fichero_porticos();
    return final;
}

planta_uni_t *opl_escribe_listado_armado(const uint16_t *alineaciones, int16_t numAlineaciones, const uint8_t *grupos,
                                         vimpr_salida_t *salida, BOOL conInfo, struct planta_uni_t *planta)
{
    return escribe(alineaciones, numAlineaciones, grupos, salida, conInfo, planta, FALSO);
}

planta_uni_t *opl_listado_armado_vigas(int16_t numAlineaciones, const uint16_t *alineaciones, const uint8_t *grupos,
                                       vimpr_salida_t *salida, BOOL conInfo, struct planta_uni_t *planta)
{
    int16_t n = numAlineaciones;
    if (alineaciones == NULL) {
        n = 0;
        // n is only the figure for the question: flags 1, 0, 1, 1 give 3. The run itself receives
        // numAlineaciones unchanged.
        for (uint16_t g = 0; grupos != NULL && g <= vdefObra.numGrupos; g++) n = (int16_t)(n + (grupos[g] != 0));
    }
    char listar[16], no[16], texto[16];
    snprintf(listar, sizeof listar, "#%d#", OPL_TEXTO_LISTAR);
    snprintf(no, sizeof no, "#%d#", OPL_TEXTO_NO);
    snprintf(texto, sizeof texto, "#%d#", alineaciones != NULL ? OPL_TEXTO_CONFIRMA_ALINEACIONES
                                                               : OPL_TEXTO_CONFIRMA_GRUPOS);
    const char *botones[2] = {listar, no};
    // Answer 0 is the first button, listar. Any other answer closes the output and hands back the
    // current floor with nothing listed.
    if (di_DlogBotones(NULL, 2, texto, 2, botones, FALSO, (int)n) != 0) {
        if (salida != NULL) vimpr_cierra_salida(salida);
        uint16_t g = 0;
        planta_uni_t *actual = ope_grupo_actual(&g);
        return actual != NULL ? actual : planta;
    }
    return opl_escribe_listado_armado(alineaciones, numAlineaciones, grupos, salida, conInfo, planta);
}

void opl_lote_armado(BOOL reducido, struct planta_uni_t *planta)
{
    // a job without stored frames has no beam reinforcement to list (and
    // opening its frame file would make an empty one)
    if (!basico() && !vig_hay_porticos_obra(&vdefObra)) {
        di_DlogInfo("La obra no tiene porticos almacenados: no hay armado de vigas que listar");
        return;
    }
    char *ruta = uni_fichero_de_obra(reducido ? ".LJR" : ".LJA");
    if (ruta == NULL) return;
    lst_asigna_lineas_pagina(100);
    // This must come before escribe, which reads bit 0x40 to choose the form: the value is 0x3F
    // for the full listing and 0x7F for the reduced one.
    lst_asigna_bits_armado((uint8_t)(0x3F | (reducido ? 0x40 : 0)));
    lst_asigna_opc_fuerzas(1, 1, 1);
    lst_asigna_negrita(0);
    oplisten_pon_sin_negrita(CIERTO);
    vimpr_salida_t *salida = opl_abre_salida(CIERTO, ruta);
    cad_libera(ruta);
    if (salida == NULL) return;
    std::vector<uint8_t> grupos((size_t)vdefObra.numGrupos + 1, 1);
    if (!def_grupo_cimentacion()) grupos[0] = 0;
    // The batch goes straight to escribe, so no question is asked, and the last argument skips an
    // empty foundation floor, which the interactive path does not do.
    escribe(NULL, 0, grupos.data(), salida, FALSO, planta, CIERTO);
}

BOOL opl_lote_etiquetas(struct planta_uni_t *planta)
{
    if (!etiq_hay_servicios()) return FALSO;
    char *ruta = uni_fichero_de_obra(".LIN");
    if (ruta == NULL) return FALSO;
    std::vector<uint8_t> grupos((size_t)vdefObra.numGrupos + 1, 1);
    if (!def_grupo_cimentacion()) {
        grupos[0] = 0;
    } else {
        uint16_t inicial = 0;
        planta_uni_t *actual = ope_grupo_actual(&inicial);
        // Looking at the foundation makes group 0 current, so the initial group is activated again
        // afterwards and planta replaced by the floor that returns, before the label writer gets
        // it.
        planta_uni_t *pl0 = ope_activa_grupo(0, 1, FALSO);
        if (pl0 == NULL || pl_es_planta_vacia(pl0)) grupos[0] = 0;
        if (actual != NULL) planta = ope_activa_grupo(inicial, 1, FALSO);
    }
    // Only the result 1 counts as written; any other value gives FALSO.
    const BOOL escrito = etiq_escribe_fichero(ruta, grupos.data(), FALSO, planta) == 1;
    cad_libera(ruta);
    return escrito;
}

void opl_lote_mallas(struct planta_uni_t *planta)
{
    char *ruta = uni_fichero_de_obra(".LAM");
    if (ruta == NULL) return;
    lst_asigna_lineas_pagina(100);
    vimpr_salida_t *salida = opl_abre_salida(CIERTO, ruta);
    cad_libera(ruta);
    if (salida == NULL) return;
    std::vector<uint8_t> grupos((size_t)vdefObra.numGrupos + 1, 1);
    // Group 0 is the foundation and is left out when def_grupo_cimentacion says no.
    if (!def_grupo_cimentacion()) grupos[0] = 0;
    lsma_listado_mallas(grupos.data(), salida, planta);
}

BOOL opl_lote_armado_forjados(struct planta_uni_t *)
{
    if (!iniu_armados_seleccionable()) return FALSO;   // the mode's row cannot be chosen
    BOOL unidireccionales = FALSO;
    // The search stops at the first group with a PANYO_UNIDIR panel; one is enough for the listing
    // to be run, over the groups 0 to numGrupos.
    for (uint16_t g = 0; g <= vdefObra.numGrupos && !unidireccionales; g++)
        unidireccionales = ple_grupo_tiene_tipo_panyo(g, PANYO_UNIDIR) ? CIERTO : FALSO;
    if (!unidireccionales) return FALSO;
    return lstarfce_lista_forjados(FALSO, NULL, 0, vdefObra.numGrupos, FALSO, obra_diametros_barras_forjados(&vdefObra),
                                   &vdefObra, CIERTO);
}

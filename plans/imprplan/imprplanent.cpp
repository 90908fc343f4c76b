// imprplanent.cpp - the plans entry of a program (see imprplanent.h).
#define MODULO_FUENTE "imprplanent"
#include "imprplanent.h"

#include <cstring>
#include <initializer_list>

#include "defplano.h"
#include "dgetivig.h"
#include "dlgselpl.h"
#include "fncplano.h"
#include "imprplan.h"
#include "planos.h"
#include "textosvar.h"
#include "tipopl.h"
#include "veassert.h"
#include "velkconf.h"
#include "velkperi.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vplan.h"

namespace {

// The most beam plans the beam-drawing program's list can carry.
constexpr int32_t MAX_PLANOS_VIGAS = 255;

// Only for these two programs does imprplan_planos read the floor-plan definitions and pass on the
// load and setting-out counts, and only for them does imprplan_planos_batch resume a run.
BOOL es_principal(int32_t prog) { return prog == PRG_TRABEX || prog == PRG_TRABEX_PLANTAS; }

// An entry of the kind that is in the list but not marked for drawing does not count, and a list
// without its array counts as empty.
BOOL seleccionado(const tipo_plano_t *tipopl, int32_t tipo)
{
    for (int32_t i = 0; tipopl->lista != NULL && i < tipopl->numero; i++)
        if (tipopl->lista[i].dibujar && tipopl->lista[i].tipo == tipo) return CIERTO;
    return FALSO;
}

}   // namespace

// visibles is indexed by the kind's own number, not by position in a menu, and the dialog gets it
// together with NUM_TIPOS_PLANO. All marks are cleared first, so a program without a case here
// offers nothing.
void imprplan_tipos_ofrecidos(int32_t prog, const fncPlanos *fncPlanos, int16_t visibles[NUM_TIPOS_PLANO])
{
    for (int32_t k = 0; k < NUM_TIPOS_PLANO; k++) visibles[k] = 0;
    auto ofrece = [&](std::initializer_list<int32_t> tipos) {
        for (int32_t k : tipos) visibles[k] = 1;
    };
    switch (prog) {
    case PRG_PLORIX: ofrece({PLANO_PORTICOS_3D}); break;
    case PRG_GRUNDEL: ofrece({PL_CIMENTACION}); break;
    case PRG_TRABEX:
        // The two flags are independent and their marks add up: a table with both offers 8 + 2 =
        // 10 kinds, one with neither, or no table at all, offers none.
        if (fncPlanos != NULL && fncPlanos->conEstructura)
            ofrece({DESPIECE_PILARES, PLANO_PLANTA, PLANO_VIGAS, PLANO_REPLANTEO, CUADRO_PILARES, CARGAS_CIMENTACION,
                    PLANO_ALZADO_MUROS, PLANO_CARGAS});
        if (fncPlanos != NULL && fncPlanos->conConductos) ofrece({CONDUCTOS_3D, CONDUCTOS_PLANTA});
        break;
    case PRG_BOLTRA: ofrece({PL_LOSAS_APOYADAS}); break;
    case PRG_KRAVEN: ofrece({PL_MUROS_SOTANO}); break;
    case PRG_MELDRA:
        ofrece({PLANO_MELDRA});
        // The second kind depends on the job and not only on the program: it is offered when the
        // installations slot answers yes. The tests run from the outside in, so a table without
        // that record or slot just leaves the kind out.
        if (fncPlanos != NULL && fncPlanos->fncInstalaciones != NULL &&
            fncPlanos->fncInstalaciones->inab_hay_longitudinales != NULL &&
            fncPlanos->fncInstalaciones->inab_hay_longitudinales())
            ofrece({PLANO_MELDRA_LONGIT});
        break;
    case PRG_FARSEL: ofrece({PLANO_MENSULAS}); break;
    case PRG_STELMOX: ofrece({PLANO_STELMOX}); break;
    case PRG_TORVIK: ofrece({PLANO_ESCALERAS}); break;
    case PRG_TESTS: ofrece({PLANO_TESTS}); break;
    case PRG_DELVIN: ofrece({PLANO_PUNZO}); break;
    // No flag of the table is consulted here, so these two kinds are offered even with a NULL
    // table.
    case PRG_TRABEX_PLANTAS: ofrece({PLANO_PLANTA, PLANO_CARGAS}); break;
    default: break;
    }
}

// On CIERTO the caller owns the list and must free it with perif_libera_perifericos; on FALSO it
// has already been released here, so callers return at once without freeing it.
BOOL imprplan_lee_perifericos(lista_perifericos_t *perifericos)
{
    memset(perifericos, 0, sizeof *perifericos);
    perif_lee_perifericos(perifericos);   // a refused file is said by the reader and gives none
    if (perifericos->numero > 0) return CIERTO;
    aviso_interno("#20#", CIERTO);
    perif_libera_perifericos(perifericos);
    return FALSO;
}

// Unlike imprplan_lee_perifericos, a FALSO here does not release the record: that stays with the
// caller, and imprplan_planos does it on its early return.
BOOL imprplan_asegura_tipos_plano_planta(lista_planos_planta_t *tipos)
{
    memset(tipos, 0, sizeof *tipos);
    defplano_lee_planta(tipos);   // the default set for the run when the file is refused
    if (tipos->numero > 0) return CIERTO;
    aviso_interno("#494#", CIERTO);
    return FALSO;
}

// Accepts a NULL list or a NULL array as nothing selected. imprplan_planos asks this after the
// selection, so a list accepted with no entry marked creates no folders and launches nothing.
BOOL imprplan_hay_seleccionados(const tipo_plano_t *tipopl)
{
    for (int32_t i = 0; tipopl != NULL && tipopl->lista != NULL && i < tipopl->numero; i++)
        if (tipopl->lista[i].dibujar) return CIERTO;
    return FALSO;
}

// The checks do not stop at the first refusal: bien only ever goes from CIERTO to FALSO and the
// rest still run, so the user learns of several missing things in one pass. The table or its
// column record may be NULL; what a missing slot means differs from check to check.
BOOL imprplan_comprueba_datos(const char *nombreObra, obra_t *obra, const tipo_plano_t *tipopl, int16_t modo,
                              fncPlanos *fncPlanos)
{
    const fncPilares_t *pil = fncPlanos != NULL ? fncPlanos->fncPilares : NULL;
    // The messages raised here through aviso_interno are for the interactive mode; in the batch
    // modes the refusal shows only in the result. The slots that take modo receive it and can
    // decide for themselves.
    const BOOL avisa = modo == BATCH_NO;
    BOOL bien = CIERTO;
    for (int32_t i = 0; i < tipopl->numero; i++) {
        const plano_t &p = tipopl->lista[i];
        if (!p.dibujar) continue;
        // u is a union, so the floor range must be read through the member that belongs to the
        // kind. Only the detailing plan has a dibujar value to pass on; the column schedule passes
        // 0.
        if (p.tipo == DESPIECE_PILARES || p.tipo == CUADRO_PILARES) {
            const uint16_t a = p.tipo == DESPIECE_PILARES ? p.u.desp_pil.inicial : p.u.pl_cuadro_pilares.inicial;
            const uint16_t b = p.tipo == DESPIECE_PILARES ? p.u.desp_pil.final : p.u.pl_cuadro_pilares.final;
            const int32_t dibujar = p.tipo == DESPIECE_PILARES ? p.u.desp_pil.dibujar : 0;
            // A non-zero answer refuses the run. Without the slot the range is simply not checked,
            // in contrast to the checks below, where a missing slot counts as missing data.
            if (pil != NULL && pil->pil_no_hay_pilares_en_las_plantas != NULL &&
                pil->pil_no_hay_pilares_en_las_plantas(obra, (int16_t)a, (int16_t)b, dibujar, modo, 0, 0) != 0)
                bien = FALSO;
        } else if (p.tipo < 0 || p.tipo > PLANO_CARGAS) {
            // bien is left alone: a kind out of range is reported here but does not refuse the
            // other plans. According to imprplan.h the run leaves such an entry out and says so.
            ERROR_INTERNO();
        }
    }
    if (seleccionado(tipopl, PLANO_VIGAS)) {
        // A missing slot is taken as answer 1, which refuses the beam plans. Answer 4 is the one
        // that passes quietly; 3 has its own message, while 1 and 2 share another.
        const int16_t ds = pil != NULL && pil->pil_existe_Ds != NULL ? pil->pil_existe_Ds(obra) : 1;
        if (ds == 3 || ds == 1 || ds == 2) {
            if (avisa) aviso_interno(ds == 3 ? "#825#" : "#258#", CIERTO);
            bien = FALSO;
        } else if (ds != 4) {
            ERROR_INTERNO();
        }
    }
    const BOOL detalles = seleccionado(tipopl, DESPIECE_PILARES), cuadro = seleccionado(tipopl, CUADRO_PILARES);
    if (detalles || cuadro) {
        const BOOL cpu = pil != NULL && pil->pil_existe_CPU != NULL && pil->pil_existe_CPU(nombreObra, obra);
        if (!cpu) {
            // One message covers both kinds: with detailing and schedule selected together, the
            // detailing text is the one shown.
            if (avisa) aviso_interno(detalles ? "#259#" : "#922#", CIERTO);
            bien = FALSO;
        }
    }
    if (seleccionado(tipopl, CARGAS_CIMENTACION)) {
        // A yes here also proves that pil is not NULL, which is why the branch below may use it
        // without testing it again.
        const BOOL aCimentacion =
            pil != NULL && pil->pil_hay_pilares_a_cimentacion != NULL && pil->pil_hay_pilares_a_cimentacion(obra);
        if (!aCimentacion) {
            if (avisa) {
                aviso_interno("#973#", CIERTO);
                bien = FALSO;
            }
        } else if (pil->pil_existe_fichero_esfuerzos == NULL || !pil->pil_existe_fichero_esfuerzos(obra)) {
            if (avisa) aviso_interno("#872#", CIERTO);
            bien = FALSO;
        }
    }
    // No message is given at this point; the slot receives modo along with the job. A table
    // without the slot refuses the wall elevations.
    if (seleccionado(tipopl, PLANO_ALZADO_MUROS) &&
        (pil == NULL || pil->pil_hay_datos_para_alzado_de_muros == NULL ||
         !pil->pil_hay_datos_para_alzado_de_muros(obra, modo)))
        bien = FALSO;
    return bien;
}

// FALSO means that the whole run must stop, and it is returned only when there are too many beam
// plans. With none selected, or without the hand-over slots, the result is CIERTO, so the other
// plans of the list are still produced.
BOOL imprplan_imprime_planos_vigas(obra_t *obra, tipo_plano_t *tipopl, const lista_perifericos_t *perifericos,
                                   fncPlantas_t *fncPlantas)
{
    int32_t numero = 0;   // in full width: 256 plans are 256
    for (int32_t i = 0; i < tipopl->numero; i++)
        if (tipopl->lista[i].dibujar && tipopl->lista[i].tipo == PLANO_VIGAS) numero++;
    if (numero == 0) return CIERTO;
    // The limit is inclusive: 255 plans are handed over, 256 are refused as a whole rather than
    // cut to the first 255.
    if (numero > MAX_PLANOS_VIGAS) {
        aviso_interno("Hay %d planos de vigas seleccionados y el programa de dibujo de vigas admite %d: no se "
                      "entrega ninguno",
                      FALSO, (int)numero, (int)MAX_PLANOS_VIGAS);
        return FALSO;
    }
    // Both slots are needed, since the second is passed to the first as an argument.
    if (fncPlantas == NULL || fncPlantas->pln_imprime_planos_de_vigas == NULL ||
        fncPlantas->pln_fin_destruir_y_salir == NULL) {
        aviso_interno("%s", FALSO, "Entrega de planos de vigas al programa de dibujo no disponible en esta versi\xA2n");
        return CIERTO;
    }
    // The complete list goes across, not just the beam entries; numero tells how many selected
    // beam plans it holds. The narrowing to 16 bits loses nothing because of the limit above.
    fncPlantas->pln_imprime_planos_de_vigas((int16_t)numero, obra, tipopl,
                                            const_cast<lista_perifericos_t *>(perifericos),
                                            fncPlantas->pln_fin_destruir_y_salir);
    return CIERTO;
}

// Returns what the dialog returns, or 0 when it cannot be opened; imprplan_planos goes on only
// with exactly 1. The two frame-view programs must go through imprplan_selecciona_vigas_portico
// instead.
int16_t imprplan_selecciona_planos(const char *nombreObra, obra_t *obra, tipo_plano_t *tipopl, int16_t numPlantas,
                                   int16_t numGrupos, lista_planos_planta_t *tipos, int32_t prog,
                                   const char *carpetaLista, int16_t modo, fncPlanos *fncPlanos)
{
    // The suffix names the list's file, so without one the dialog is not opened.
    const char *sufijo = fncPlanos != NULL ? fncplano_sufijo_lista(fncPlanos) : NULL;
    if (sufijo == NULL || tipopl == NULL) return 0;
    if (prog == PRG_TRABEX_ENVOLVENTES || prog == PRG_TRABEX_ETIQUETAS || prog < PRG_PRIMERO || prog > PRG_ULTIMO) {
        ERROR_INTERNO();   // their single plan has dialogs of its own
        return 0;
    }
    int16_t visibles[NUM_TIPOS_PLANO];
    imprplan_tipos_ofrecidos(prog, fncPlanos, visibles);
    char **reservados = NULL;
    int16_t indPlanta = 0, indGrupo = 0;
    const int32_t numReservados = imprplan_campos_reservados(&reservados, prog, &indPlanta, &indGrupo);
    // With a job record the name is passed as NULL, the same convention as in the calls that read
    // the list: the job is identified by one or the other, not by both.
    const int16_t r = dlgselpl_selecciona_planos(tipopl, numPlantas, numGrupos, tipos, 0, NULL, NUM_TIPOS_PLANO,
                                                 visibles, numReservados, reservados,
                                                 obra != NULL ? NULL : nombreObra, obra, sufijo, carpetaLista, modo,
                                                 fncPlanos);
    // The reserved fields belong to this call and are released whatever the dialog answered.
    imprplan_libera_campos_reservados(numReservados, reservados);
    return r;
}

// These programs have a list of exactly one plan, whose kind follows from the program. Returns 1
// when the options were accepted, 0 when they were cancelled or the list does not fit.
int16_t imprplan_selecciona_vigas_portico(const char *nombreObra, tipo_plano_t *tipopl, int32_t prog,
                                          const char *carpetaLista, int16_t modo, fncPlanos *fncPlanos)
{
    if (tipopl == NULL || (prog != PRG_TRABEX_ENVOLVENTES && prog != PRG_TRABEX_ETIQUETAS)) {
        ASERTO_TEXTO(FALSO, "prog == PRG_TRABEX_ETIQUETAS");
        return 0;
    }
    const int32_t tipo = prog == PRG_TRABEX_ENVOLVENTES ? PLANO_ENVOL_VIGAS : PLANO_ETIQ_VIGAS;
    const char *sufijo = fncPlanos != NULL ? fncplano_sufijo_lista(fncPlanos) : NULL;
    if (sufijo == NULL) return 0;
    // An empty list is filled in rather than refused, so the first use starts from default
    // options. The kind is stored before the defaults are requested, because the entry is what
    // tells that call which plan it is filling.
    if (tipopl->numero == 0) {   // the view's one plan
        tipopl->lista = static_cast<plano_t *>(mem_calloc(1, sizeof(plano_t)));
        tipopl->numero = 1;
        plano_t &p = tipopl->lista[0];
        p.tipo = tipo;
        p.dibujar = CIERTO;
        tpl_plano_por_defecto(&p, 0);
        if (tipo == PLANO_ETIQ_VIGAS && p.u.pl_etiq_vigas.cabeceraEtiqueta == NULL)
            p.u.pl_etiq_vigas.cabeceraEtiqueta = cad_duplica("");
    }
    if (tipopl->numero != 1 || tipopl->lista[0].tipo != tipo) {   // another program's list: left as it is
        aviso_interno("La lista de planos de la vista de p¢rticos no tiene su £nico plano: no se dibuja", FALSO);
        return 0;
    }
    plano_t *p = &tipopl->lista[0];
    // In the batch modes the same option functions are called with this flag at 1, so both modes
    // share the path that cleans and saves the list.
    const int16_t sinDialogo = modo != BATCH_NO ? 1 : 0;
    const int16_t r = tipo == PLANO_ENVOL_VIGAS ? dgenvvig_opciones(p, sinDialogo) : dgetivig_opciones(p, sinDialogo);
    if (r == 0) return 0;
    tpl_depura_tipo_plano(tipopl);
    // A failed save is reported but the result is still 1: the plan is drawn with the options in
    // memory, and only the saved list stays behind.
    if (!tpl_graba_tipo_plano(nombreObra, carpetaLista, sufijo, tipopl))
        aviso_interno("No se puede grabar la lista de planos en %s", FALSO, carpetaLista != NULL ? carpetaLista : "");
    return 1;
}

// Returns NULL when the suffix cannot be determined, so callers must test it before naming a file.
// The job parameter is not used.
const char *imprplan_ext_lista_planos(int32_t prog, obra_t *, const fncPlanos *fnc)
{
    if (prog < PRG_PRIMERO || prog > PRG_ULTIMO) {
        ERROR_INTERNO();
        return NULL;
    }
    // For these three the program number is not enough: the real table is required, and one made
    // for another program gives NULL instead of a wrong suffix.
    if (prog == PRG_TRABEX || prog == PRG_TRABEX_PLANTAS || prog == PRG_MELDRA) {
        ASERTO_PUNTERO(fnc);
        return fnc != NULL && fnc->tipo == prog ? fncplano_sufijo_lista(fnc) : NULL;
    }
    fncPlanos tabla = {};   // the kind alone decides
    tabla.tipo = prog;
    return fncplano_sufijo_lista(&tabla);
}

// Takes up a run again after the beam plans were handed over. There is no dialog, data check or
// second hand-over: the list is read back from its file and produced. Returns 0 when nothing was
// waiting or the run cannot be resumed, and 1 once the list has been tried, even if it could not
// be read or was refused.
int32_t imprplan_planos_batch(const char *dirBase, const char *nombreObra, obra_t *obra, int16_t numGrupos,
                              int16_t numPlantas, const int16_t *numPlantasGrupo, const char *titulo,
                              char *const *nombreGrupo, char *const *nombrePlanta, int32_t prog,
                              const char *carpetaLista, int16_t modo, const char *carpetaComposicion,
                              fncPlanos *fncPlanos)
{
    fncPlantas_t *pl = fncPlanos != NULL ? fncPlanos->fncPlantas : NULL;
    if (pl == NULL || pl->pln_vuelve_de_planos_de_vigas == NULL) return 0;   // nothing can be waiting
    // Asked before anything is read, so an ordinary start with nothing waiting costs no file
    // access and shows no message.
    if (!pl->pln_vuelve_de_planos_de_vigas(CIERTO)) return 0;
    const char *sufijo = fncplano_sufijo_lista(fncPlanos);
    if (sufijo == NULL || carpetaLista == NULL || !es_principal(prog)) {
        aviso_interno("No se puede reanudar la producci\xA2n de planos del programa %d", FALSO, (int)prog);
        return 0;
    }
    lista_perifericos_t perifericos;
    if (!imprplan_lee_perifericos(&perifericos)) return 0;
    lista_planos_planta_t tipos = {};
    // Less strict than imprplan_planos: if the floor definitions cannot be had, the run continues
    // with a NULL set and a count of 0.
    const BOOL conTipos = fncPlanos->conEstructura && imprplan_asegura_tipos_plano_planta(&tipos);
    const int32_t norma = pl->pln_norma_horm != NULL ? pl->pln_norma_horm(obra) : Internacional.norma;
    tipo_plano_t tipopl = {};
    uint16_t numCargas = 0, numReplanteo = 0;
    tpl_error_t error = {};
    if (tpl_lee_tipo_plano(obra != NULL ? NULL : nombreObra, carpetaLista, sufijo, &tipopl, perifericos.numero,
                           conTipos ? tipos.numero : 0, numGrupos, numPlantas, &numCargas, &numReplanteo, norma,
                           &error)) {
        imprplan_resultado_t r = {};
        imprplan_produce_planos(dirBase, nombreObra, obra, numGrupos, numPlantas, numPlantasGrupo, titulo, nombreGrupo,
                                nombrePlanta, conTipos ? &tipos : NULL, &tipopl, &perifericos, prog, modo,
                                carpetaComposicion, NULL, IMPRPLAN_TODOS, NULL, fncPlanos, &r);
    } else {
        aviso_interno("La lista de planos %s no se puede leer (l\xA1nea %d: %s): no se dibuja ning\xA3n plano", FALSO,
                      error.fichero, (int)error.linea, error.motivo);
    }
    // Reached both after a run and after an unreadable list. The records start zeroed, so the
    // floor definitions can be released even when they were never read.
    tpl_libera_tipo_plano(&tipopl);
    defplano_libera_planta(&tipos);
    perif_libera_perifericos(&perifericos);
    return 1;
}

// Reads the peripherals, definitions and list, lets the user select, checks the data, hands over
// the beam plans and produces the rest. Each stage needs the one before it. Returns the number of
// entries drawn, which may be 0, or -1 when the run was cancelled, refused or had nothing
// selected.
int32_t imprplan_planos(const char *dirBase, const char *nombreObra, obra_t *obra, int16_t numGrupos,
                        int16_t numPlantas, const int16_t *numPlantasGrupo, const char *titulo,
                        char *const *nombreGrupo, char *const *nombrePlanta, int32_t prog, const char *carpetaLista,
                        int16_t modo, const char *carpetaComposicion, fncPlanos *fncPlanos)
{
    ASERTO_PUNTERO(fncPlanos);
    const char *sufijo = fncPlanos != NULL ? fncplano_sufijo_lista(fncPlanos) : NULL;
    if (sufijo == NULL || carpetaLista == NULL) {   // no file may be named with it
        aviso_interno("No se sabe qu\x82 lista de planos corresponde al programa %d: no se dibuja ning\xA3n plano",
                      FALSO, (int)prog);
        return -1;
    }
    lista_perifericos_t perifericos;
    if (!imprplan_lee_perifericos(&perifericos)) return -1;
    // A job is given in one of two ways: by its record alone, or by base folder and name with a
    // NULL record.
    if (obra != NULL) {
        ASERTO_TEXTO(dirBase == NULL && nombreObra == NULL, "dirBase == NULL && nombreObra == NULL");
    } else {
        ASERTO_TEXTO(dirBase != NULL && nombreObra != NULL, "dirBase != NULL && nombreObra != NULL");
    }
    lista_planos_planta_t tipos = {};
    BOOL conTipos = FALSO;
    if (es_principal(prog) && fncPlanos->conEstructura) {
        // This early return has to release both records itself, because the common release at the
        // end is not reached.
        if (!imprplan_asegura_tipos_plano_planta(&tipos)) {
            defplano_libera_planta(&tipos);
            perif_libera_perifericos(&perifericos);
            return -1;
        }
        conTipos = CIERTO;
    }
    // The table's slot decides the concrete code for this job; the general setting serves programs
    // without it. It is needed before the list is read, as the reader takes it.
    const int32_t norma = fncPlanos->fncPlantas != NULL && fncPlanos->fncPlantas->pln_norma_horm != NULL
                              ? fncPlanos->fncPlantas->pln_norma_horm(obra)
                              : Internacional.norma;
    tipo_plano_t tipopl = {};
    uint16_t numCargas = 0, numReplanteo = 0;
    tpl_error_t error = {};
    const BOOL leida = tpl_lee_tipo_plano(obra != NULL ? NULL : nombreObra, carpetaLista, sufijo, &tipopl,
                                          perifericos.numero, conTipos ? tipos.numero : 0, numGrupos, numPlantas,
                                          &numCargas, &numReplanteo, norma, &error);
    if (!leida) {
        aviso_interno("La lista de planos %s no se puede leer (l\xA1nea %d: %s): no se dibuja ning\xA3n plano", FALSO,
                      error.fichero, (int)error.linea, error.motivo);
    }
    // The two counts are filled in by the list reader, so this must follow the reading; it comes
    // before the dialog, which therefore works on a job already adjusted.
    if (es_principal(prog) && fncPlanos->fncPilares != NULL &&
        fncPlanos->fncPilares->pil_cargcim_ajusta_num_planos != NULL)
        fncPlanos->fncPilares->pil_cargcim_ajusta_num_planos(obra, (int16_t)numCargas, (int16_t)numReplanteo);

    int32_t dibujados = -1;
    // the selection: the dialog, or in the batch modes the list as the job saved it (saved again)
    const BOOL porticos = prog == PRG_TRABEX_ENVOLVENTES || prog == PRG_TRABEX_ETIQUETAS;
    // An unreadable list opens no dialog, so nothing can be saved over the file from here. The
    // comparison with 1 applies to whichever selection function ran.
    const BOOL aceptada =
        leida && (porticos ? imprplan_selecciona_vigas_portico(nombreObra, &tipopl, prog, carpetaLista, modo, fncPlanos)
                           : imprplan_selecciona_planos(nombreObra, obra, &tipopl, numPlantas, numGrupos,
                                                        conTipos ? &tipos : NULL, prog, carpetaLista, modo,
                                                        fncPlanos)) == 1;
    // The checks come before the folders are created, so a refused or empty selection leaves no
    // new folders on disk.
    if (aceptada && imprplan_comprueba_datos(nombreObra, obra, &tipopl, modo, fncPlanos) &&
        imprplan_hay_seleccionados(&tipopl)) {
        if (fncPlanos->fncPilares != NULL && fncPlanos->fncPilares->pil_crea_directorio_fpl != NULL)
            fncPlanos->fncPilares->pil_crea_directorio_fpl(dirBase, nombreObra, obra);
        else
            vplan_crea_directorios_planos(dirBase, nombreObra);
        // FALSO, given for more than 255 beam plans, skips production altogether and the result
        // stays -1.
        if (imprplan_imprime_planos_vigas(obra, &tipopl, &perifericos, fncPlanos->fncPlantas)) {
            // the scale-change record the composition hands back to the table; it
            // lives while the composition runs, and is freed before the run's records
            fncCambiaEscala_t *escala = fncPlanos->fncCambiaEscala;
            cambesc_datos_t *datosEscala = NULL;
            // Both slots must be there before the record is created, since the second is the one
            // that frees it. Otherwise production gets NULL in its place.
            if (escala != NULL && escala->slot[0] != NULL && escala->slot[1] != NULL)
                datosEscala = reinterpret_cast<fnc_crea_datos_cambio_escala_t>(escala->slot[0])(
                    fncPlanos, dirBase, obra, numGrupos, numPlantas, numPlantasGrupo, titulo, nombreGrupo,
                    nombrePlanta, prog, nombreObra, carpetaLista);
            imprplan_resultado_t r = {};
            // The count is taken only if production was not refused. For example, three selected
            // entries of which one lacks its builder give 0 here with r.dibujados at 2, so 2 is
            // returned and the omitted one is not visible in the result.
            if (imprplan_produce_planos(dirBase, nombreObra, obra, numGrupos, numPlantas, numPlantasGrupo, titulo,
                                        nombreGrupo, nombrePlanta, conTipos ? &tipos : NULL, &tipopl, &perifericos,
                                        prog, modo, carpetaComposicion, datosEscala, IMPRPLAN_TODOS, NULL, fncPlanos,
                                        &r) == 0)
                dibujados = r.dibujados;
            if (datosEscala != NULL) reinterpret_cast<fnc_libera_datos_cambio_escala_t>(escala->slot[1])(datosEscala);
        }
    }
    tpl_libera_tipo_plano(&tipopl);
    defplano_libera_planta(&tipos);
    perif_libera_perifericos(&perifericos);
    return dibujados;
}

// losacarm.cpp - the meshes file ARMMALL.TMP and the predetermined bars
// file ARMPREDE.TMP of the slab reinforcement step.
#define MODULO_FUENTE "losacarm (LOSAS)"

#include "losacarm.h"

#include <cmath>
#include <cstdarg>
#include <cstring>
#include <vector>

#include "array.h"
#include "bidir.h"
#include "caseton.h"
#include "datosobr.h"
#include "ligu.h"
#include "lineas.h"
#include "losfich.h"
#include "obra.h"
#include "obramat.h"
#include "panyo.h"
#include "planta.h"
#include "raf.h"
#include "tablas.h"
#include "veassert.h"
#include "velkstr.h"

// Writes, group by group, the two text files that the slab reinforcement step reads. The meshes
// file and the bars file each have their own stream and temporary-name pointer, held here from
// opening until closing or abandoning, so only one of each can be open at a time. For the meshes,
// the header routine publishes the stream once the tables are written; the group routine then
// finds the range of mesh numbers on a floor and has each mesh gather its panels, write them and
// clear their marks. The bars stream is also handed to the caller, who passes it back for each
// group and for closing. All text goes through one line writer that sets the line ends.
static FILE *lcFichMallas = NULL;
static int s_recalculo = 0;   // the file's re-reinforcement flag
static char *s_temporalMallas = NULL;
// The stream given to the caller is remembered here, so that closing can check it receives the
// same one.
static FILE *s_fichPrede = NULL;
static char *s_temporalPrede = NULL;

// One line of text with CR LF in place of the final "\n".
static void linea(FILE *f, const char *formato, ...)
{
    // vsnprintf cuts longer text to 1023 characters; the CR LF below is added in any case, so a
    // cut line still ends properly.
    char texto[1024];
    va_list ap;
    va_start(ap, formato);
    const int n = vsnprintf(texto, sizeof texto, formato, ap);
    va_end(ap);
    if (n < 0) return;
    size_t l = strlen(texto);
    // The caller's final newline is dropped here because the line end is written separately;
    // formats with or without one therefore give the same output.
    if (l > 0 && texto[l - 1] == '\n') texto[--l] = '\0';
    fputs(texto, f);
    fputs("\r\n", f);
}

static double millonesima(double v) { return std::floor(v * 1e6 + 0.5) / 1e6; }

/* ---------------------------------------------------------------- small queries */

char losacarm_tipo_losa(const panyo_t *pa, const char **palabra)
{
    // An unknown type, or a NULL panel that matches no case, reports an internal error and leaves
    // c at 0 and the word empty, so palabra never receives NULL.
    const char *p = NULL;
    char c = 0;
    switch (pa != NULL ? pa_tipo_panyo(pa) : 0) {
    case PANYO_UNIDIR:
    case PANYO_ALVEOPLACA: c = 'U', p = "Unidireccional"; break;
    case PANYO_RETICULAR: c = 'R', p = "Reticular"; break;
    case PANYO_ABACO: c = 'A', p = "Abaco"; break;
    case PANYO_LOSA:
    case PANYO_LOSA_CIMENTACION: c = 'L', p = "Losa"; break;
    default: ERROR_INTERNO(); p = ""; break;
    }
    if (palabra != NULL) *palabra = p;
    return c;
}

// A NULL line counts as having no points, which lets the loops over array elements skip empty
// entries without a test of their own.
int losacarm_num_puntos(const linea_neg_t *linea) { return linea != NULL ? linea->numPuntos : 0; }

const punto_t *losacarm_punto(const linea_neg_t *linea, int i)
{
    // Points are numbered from 1 for callers but stored from 0: on a line of 4 points, i = 1 gives
    // puntos[0], i = 4 gives puntos[3], and 0 or 5 gives NULL.
    if (linea == NULL || i < 1 || i > linea->numPuntos) return NULL;
    return &linea->puntos[i - 1];
}

/* ---------------------------------------------------------------- ARMMALL.TMP */

BOOL losacarm_mallas_abierto(void) { return lcFichMallas != NULL; }

// Does nothing when no meshes file is open, so it can be called on any exit path, even after a
// failed opening.
void losacarm_abandona_mallas(void)
{
    if (lcFichMallas == NULL) return;
    losfich_abandona(lcFichMallas, &s_temporalMallas);
    lcFichMallas = NULL;
}

// One row of the header: the name used in the error report, the table, the steel that supplies
// both the written index and the diameter series, and the routine that writes that kind of table.
// The common signature lets one loop handle every kind.
struct tabla_cabecera_t {
    const char *nombre;
    const tabla_armado_t *tabla;
    const material_t *acero;
    BOOL (*graba)(FILE *, const tabla_armado_t *, const serie_diametros_t *);
};

BOOL losacarm_abre_mallas(const char *nombreObra, int recalculo)
{
    ASERTO_TEXTO(lcFichMallas == NULL, "!lcFichMallas");
    if (lcFichMallas != NULL) return FALSO;
    const obra_t *o = &vdefObra;
    const datosRes_t &r = o->datosRes;
    // The order of the rows is the order in the file, which carries no table names, so a reader
    // can tell the tables apart only by position. Do not reorder.
    const tabla_cabecera_t tablas[8] = {
        {"losas superior", r.tablaLosasSup, &o->acero_sup_losas, tablosas_graba_losas},
        {"losas inferior", r.tablaLosasInf, &o->acero_inf_losas, tablosas_graba_losas},
        {"losas de cimentaci\xA2n superior", r.tablaLosasCimSup, &o->acero_sup_losas_cimentacion,
         tablosas_graba_losas},
        {"losas de cimentaci\xA2n inferior", r.tablaLosasCimInf, &o->acero_inf_losas_cimentacion,
         tablosas_graba_losas},
        {"reticulares superior", r.tablaRetiSup, &o->acero_sup_forjados, tablosas_graba_reti},
        {"reticulares inferior", r.tablaRetiInf, &o->acero_inf_forjados, tablosas_graba_reti},
        {"punzonamiento", r.tablaPunz, &o->acero_punzonamiento, tablosas_graba_diam},
        {"punzonamiento de cimentaci\xA2n", r.tablaPunzCim, &o->acero_punzonamiento_cimentacion,
         tablosas_graba_diam},
    };
    FILE *f = losfich_abre(LOSACARM_FICHERO_MALLAS, &s_temporalMallas);
    if (f == NULL) return FALSO;
    linea(f, "%s\n", nombreObra != NULL ? nombreObra : "");
    linea(f, "%hu\n", (unsigned short)o->normaHorm);
    for (const tabla_cabecera_t &t : tablas) {
        linea(f, "%hu\n", (unsigned short)t.acero->indice);
        if (!t.graba(f, t.tabla, obra_diametros_material(o, t.acero))) {
            // lcFichMallas is still NULL at this point, so the local f is what must be abandoned;
            // the module then counts as closed and another opening is accepted.
            losfich_abandona(f, &s_temporalMallas);
            aviso_interno("La obra no tiene tabla de armado de %s: no se puede armar losas", FALSO, t.nombre);
            return FALSO;
        }
    }
    linea(f, "%d\n", recalculo);
    // Kept for the group calls, since escribe_malla writes the solid slab mark only when this flag
    // is 0.
    s_recalculo = recalculo;
    // Published last, so losacarm_mallas_abierto answers true only for a file whose header is
    // complete.
    lcFichMallas = f;
    return CIERTO;
}

BOOL losacarm_cierra_mallas(void)
{
    ASERTO_TEXTO(lcFichMallas != NULL, "lcFichMallas");
    if (lcFichMallas == NULL) return FALSO;
    // The end mark must follow everything written, so the position is moved to the end of the file
    // first.
    fseek(lcFichMallas, 0, SEEK_END);
    linea(lcFichMallas, "FIN\n");
    FILE *f = lcFichMallas;
    // Cleared before closing, so the module is ready for a new opening whatever losfich_cierra
    // answers.
    lcFichMallas = NULL;
    return losfich_cierra(f, &s_temporalMallas, LOSACARM_FICHERO_MALLAS);
}

static BOOL en(const std::vector<panyo_t *> &v, const panyo_t *pa)
{
    for (const panyo_t *p : v)
        if (p == pa) return CIERTO;
    return FALSO;
}

// Adds a panel of the mesh once; CIERTO when it carries the calculate mark.
static BOOL anyade(std::vector<panyo_t *> &calculo, panyo_t *pa)
{
    // A panel already present answers FALSO even if it is marked. Callers lose nothing, because
    // they accumulate the answers and its first addition already reported the mark.
    if (en(calculo, pa)) return FALSO;
    calculo.push_back(pa);
    int calcular = 0;
    pa_lo_estado(&calcular, NULL, pa);
    return calcular != 0;
}

// Adds every panel of l and answers whether a newly added one is marked. It takes over the list
// and destroys it, so callers pass a freshly built one and must not use it afterwards.
static BOOL anyade_lista(std::vector<panyo_t *> &calculo, lista_t *l, int malla)
{
    BOOL armada = FALSO;
    for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l)) {
        panyo_t *p = (panyo_t *)l_dato(n);
        ASERTO_TEXTO(pa_lo_malla(p) == malla, "pa_lo_malla(panyo) == indM");
        if (anyade(calculo, p)) armada = CIERTO;
    }
    l_destruir(l);
    return armada;
}

// Takes the panel's own topping divided by 100, so 5 becomes 0.05, and passes it by address to
// cas_canto_caseton; the result is whatever value that call leaves there.
static double capa_caseton(panyo_t *pa, progreso_t *progreso)
{
    double capa = pa->capaComp / 100.0;
    cas_canto_caseton(progreso, pa_nombre_forjado(pa), &capa);
    return capa;
}

// Counts from 1 in list order, so the third panel gives 3; 0 means the panel is not in the list.
static int posicion_en_planta(const panyo_t *pa, const lista_t *panyos)
{
    int i = 1;
    for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos), i++)
        if (l_dato(n) == pa) return i;
    return 0;
}

// Writes the lines of the whole floor, not just those of one mesh, so they are repeated after each
// mesh that is reinforced.
static void escribe_lineas(FILE *f, planta_uni_t *pl)
{
    static const struct {
        int32_t posicion;
        const char *rotulo;
    } grupos[4] = {{PAB_INFERIOR_LONGITUDINAL, "inf. hor."},
                   {PAB_INFERIOR_TRANSVERSAL, "inf. ver."},
                   {PAB_SUPERIOR_LONGITUDINAL, "sup. hor."},
                   {PAB_SUPERIOR_TRANSVERSAL, "sup. ver."}};
    array_t *lineas = pl_lineas_igualacion(pl);
    const uint32_t n = lineas != NULL ? arr_GetNumElementos(lineas) : 0;
    uint32_t fuera = 0;
    for (uint32_t i = 0; i < n; i++) {
        const linea_igualacion_t *l = (const linea_igualacion_t *)arr_GetPuntero(lineas, i);
        // Lines outside the four layers are only counted in this pass, to give a single report;
        // the loops below leave them out because they match no group.
        if (l != NULL && (l->posicion < 0 || l->posicion > 3)) fuera++;
    }
    if (fuera > 0)
        aviso_interno("%u l\xA1neas de igualaci\xA2n del grupo %u con posici\xA2n no v\xA0lida: no se escriben", FALSO,
                      (unsigned)fuera, (unsigned)pl->nGrupo);
    // Each group is gone through twice, as its count has to precede its lines. Both passes must
    // apply the same test, or the count would disagree with the lines that follow.
    for (const auto &g : grupos) {
        int cuenta = 0;
        for (uint32_t i = 0; i < n; i++) {
            const linea_igualacion_t *l = (const linea_igualacion_t *)arr_GetPuntero(lineas, i);
            if (l != NULL && l->posicion == g.posicion) cuenta++;
        }
        linea(f, "%d ; N\xA7 lineas agrup %s\n", cuenta, g.rotulo);
        for (uint32_t i = 0; i < n; i++) {
            const linea_igualacion_t *l = (const linea_igualacion_t *)arr_GetPuntero(lineas, i);
            if (l == NULL || l->posicion != g.posicion) continue;
            linea(f, "%.8lf, %.8lf, %.8lf, %.8lf, %.8lf, %.8lf\n", millonesima(l->origen.x),
                  millonesima(l->origen.y), millonesima(l->extremo.x), millonesima(l->extremo.y),
                  ligu_long_org_m(l), ligu_long_ext_m(l));
        }
    }
    array_t *neg = pl_lineasNeg(pl);
    const uint32_t nn = neg != NULL ? arr_GetNumElementos(neg) : 0;
    int segmentos = 0;
    for (uint32_t i = 0; i < nn; i++) {
        const int np = losacarm_num_puntos((const linea_neg_t *)arr_GetPuntero(neg, i));
        // A line of np points gives np - 1 segments: 4 points give 3, while 0 or 1 points give
        // none. The writing loop below stops at k = np - 1 and so produces exactly this number.
        if (np > 1) segmentos += np - 1;
    }
    linea(f, "%d ; Lineas de flexi\xA2n\n", segmentos);
    for (uint32_t i = 0; i < nn; i++) {
        const linea_neg_t *l = (const linea_neg_t *)arr_GetPuntero(neg, i);
        for (int k = 1; k < losacarm_num_puntos(l); k++) {
            const punto_t *a = losacarm_punto(l, k), *b = losacarm_punto(l, k + 1);
            linea(f, "%.6lf, %.6lf, %.6lf, %.6lf\n", millonesima(a->x), millonesima(a->y), millonesima(b->x),
                  millonesima(b->y));
        }
    }
}

// Shared by calculated and remaining panels so that both carry the same two lines. The level
// offset is divided by 100: 25 is written as 0.25.
static void canto_y_desnivel(FILE *f, const panyo_t *pa, progreso_t *progreso)
{
    linea(f, "%.8lf ; Canto\n", pa_canto(progreso, pa));
    linea(f, "%.8lf ; Desnivel\n", pa_desnivel(pa) / 100.0);
}

// Answers 0 when no panel of the mesh has the calculate mark, 1 when the mesh is written but none
// of its panels has the reinforce mark, and 2 when at least one has it.
static int escribe_malla(FILE *f, planta_uni_t *pl, int malla, progreso_t *progreso)
{
    lista_t *panyos = pl_panyos(pl);
    std::vector<panyo_t *> calculo;
    BOOL armada = FALSO;
    for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos)) {
        panyo_t *pa = (panyo_t *)l_dato(n);
        // Drop panels do not start an entry here; they come in through their waffle below. The
        // search in calculo skips panels that an earlier waffle has already brought in.
        if (!(pa_losa(pa) || pa_reticular(pa)) || pa_lo_malla(pa) != malla || en(calculo, pa)) continue;
        if (anyade(calculo, pa)) armada = CIERTO;
        if (!pa_reticular(pa)) continue;
        // With option 0 a waffle brings only the drop panels that name it as theirs; otherwise it
        // brings the complete waffle and its drop panels as listed by the paretis routines.
        if (fvi_opcion_mallas() == 0) {
            for (nodo_lista_t *m = l_primero(panyos); m != NULL; m = l_siguiente(m, panyos)) {
                panyo_t *ab = (panyo_t *)l_dato(m);
                if (pa_abaco(ab) && pa_reticular_del_abaco(ab) == pa && anyade(calculo, ab)) armada = CIERTO;
            }
        } else {
            if (anyade_lista(calculo, paretis_reticular_completo(pa), malla)) armada = CIERTO;
            if (anyade_lista(calculo, paretis_abacos_de_reticular(pa, NULL), malla)) armada = CIERTO;
        }
    }
    // One marked panel is enough to write the whole mesh, unmarked panels included. Without any,
    // this single line is the mesh's entire entry.
    if (!armada) {
        linea(f, "0 ; Malla %d NO se arma\n", malla);
        return 0;
    }
    linea(f, "1 ; Malla %d se arma\n", malla);
    std::vector<panyo_t *> resto;
    // calculo cannot be empty here, since armada is set only when a panel has been added. Group 0
    // stands for no group and leaves resto empty.
    const int16_t grupo = pa_grupo(calculo[0]);
    if (grupo != 0)
        for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos)) {
            panyo_t *pa = (panyo_t *)l_dato(n);
            if (pa_grupo(pa) == grupo && !pa_hueco(pa) && !en(calculo, pa)) resto.push_back(pa);
        }
    const char *palabra = "";
    const char letra = losacarm_tipo_losa(calculo[0], &palabra);
    int valor = 1;
    linea(f, "%c ; %s\n", letra, palabra);
    // Both totals are fixed before any panel is written, so neither list may change from here on.
    linea(f, "%d ; N\xA7 %ss Totales\n", (int)(calculo.size() + resto.size()), palabra);
    linea(f, "%d ; N\xA7 %ss Calculo\n", (int)calculo.size(), palabra);
    for (panyo_t *pa : calculo) {
        const char *p = "";
        const char c = losacarm_tipo_losa(pa, &p);
        linea(f, "1 ; %s de calculo\n", p);
        canto_y_desnivel(f, pa, progreso);
        linea(f, "%c ; %s: %d\n", c, p, posicion_en_planta(pa, panyos));
        if (pa_losa(pa)) linea(f, "%.8lf; Modulo de Balasto\n", pa_balasto(pa, NULL));
        if (pa_reticular(pa)) linea(f, "%.8lf ; Capa compresion\n", capa_caseton(pa, progreso));
        arm_base_t ab;
        armbasbi_efectiva(pa, &ab);
        // The layers go out as 2, 3, 0, 1, not in index order; the lines carry no label, so the
        // order is part of the format.
        for (int k : {2, 3, 0, 1}) linea(f, "%d, %d\n", (int)ab.fi[k], (int)ab.cada[k]);
        int armar = 0;
        pa_lo_estado(NULL, &armar, pa);
        if (armar != 0) {
            linea(f, "1 ; %s %d se arma\n", p, (int)pa_lo_id_losa(pa));
            valor = 2;
        } else {
            linea(f, "0 ; %s %d NO se arma\n", p, (int)pa_lo_id_losa(pa));
        }
        // a full run's solid slab carries its rectangular mark; the floor
        // keeps no rectangular slabs, so every one is general
        if (s_recalculo == 0 && c == 'L') linea(f, "G ; Losa general\n");
        // Clearing comes after the reinforce mark has been read above; done earlier, the panel
        // would be written as not reinforced. Panels in resto are not cleared.
        pa_lo_desmarca(pa);
        pl_asigna_hayCambios(pl, 1);
    }
    for (panyo_t *pa : resto) {
        const char *p = "";
        const char c = losacarm_tipo_losa(pa, &p);
        linea(f, "0 ; %s no se calcula\n", p);
        canto_y_desnivel(f, pa, progreso);
        linea(f, "%c ; %s\n", c, p);
        if (pa_reticular(pa))
            linea(f, "%.8lf ; Capa compresion\n", capa_caseton(pa, progreso));
        else if (pa_unidir(pa) || pa_es_alveoplaca(pa))
            linea(f, "%.8lf ; Capa compresion\n", pa_capa_compresion(progreso, pa));
    }
    escribe_lineas(f, pl);
    return valor;
}

int losacarm_mallas_grupo(planta_uni_t *planta, progreso_t *progreso)
{
    ASERTO_TEXTO(lcFichMallas != NULL, "lcFichMallas");
    ASERTO_PUNTERO(planta);
    if (lcFichMallas == NULL || planta == NULL) return 0;
    int m1 = 0, m2 = 0;
    lista_t *panyos = pl_panyos(planta);
    for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos)) {
        const int m = pa_lo_malla((const panyo_t *)l_dato(n));
        // Mesh 0 means the panel belongs to no mesh, so it must not lower the minimum.
        if (m == 0) continue;
        if (m1 == 0 || m < m1) m1 = m;
        if (m > m2) m2 = m;
    }
    int resultado = 0;
    // Every number in the range is written, gaps included: with meshes 2 and 5, numbers 3 and 4
    // find no panels and are written as not reinforced. When no panel has a mesh, m1 stays 0 and
    // nothing is written.
    for (int m = m1; m1 != 0 && m <= m2; m++) {
        const int v = escribe_malla(lcFichMallas, planta, m, progreso);
        if (v > resultado) resultado = v;
    }
    return resultado;
}

/* ---------------------------------------------------------------- ARMPREDE.TMP */

FILE *losacarm_abre_predeterminadas(const char *nombreObra, int ultimoGrupo)
{
    ASERTO(s_fichPrede == NULL);
    if (s_fichPrede != NULL) return NULL;
    FILE *f = losfich_abre(LOSACARM_FICHERO_PREDETERMINADAS, &s_temporalPrede);
    if (f == NULL) return NULL;
    linea(f, "%s\n", nombreObra != NULL ? nombreObra : "");
    // The argument is the number of the last group, counted from 0, while the file holds a count:
    // 3 gives 4 groups.
    linea(f, "%d ; N\xA7 grupos\n", ultimoGrupo + 1);
    s_fichPrede = f;
    return f;
}

void losacarm_predeterminadas_grupo(planta_uni_t *planta, FILE *fichero)
{
    ASERTO_TEXTO(fichero && planta, "file && pl");
    if (fichero == NULL || planta == NULL) return;
    array_t *refuerzos = pl_refuerzosArmForjado(planta);
    const uint32_t n = refuerzos != NULL ? arr_GetNumElementos(refuerzos) : 0;
    linea(fichero, "%d ; N\xA7 grupo\n", (int)planta->nGrupo);
    linea(fichero, "%d ; N\xA7 grupos de armaduras predeterminadas\n", (int)n);
    for (uint32_t i = 0; i < n; i++) {
        const refuerzo_arm_forjado_t *raf = (const refuerzo_arm_forjado_t *)arr_GetPuntero(refuerzos, i);
        void *dato = NULL;
        const int32_t tipo = raf != NULL ? raf_tipo(raf, &dato) : -1;
        ASERTO(tipo == REF_ARM_BARRAS);
        // A missing zone or one of another type leaves rb NULL; its entry is still written, with
        // zeroed data and no bars, so that the number of entries matches the count already in the
        // file.
        const ref_barras_t *rb = tipo == REF_ARM_BARRAS ? (const ref_barras_t *)dato : NULL;
        datos_ref_barras_t d{};
        uint16_t nb = 0;
        const barra_ref_t *barras = NULL;
        if (rb != NULL) rb_datos(rb, &d, &nb, &barras);
        linea(fichero, "%c, %d, %d, %d, %d; Sup. o Inf, N\xA7 Redondos, Tipo Acero, Indice Diam, Pata\n",
              d.sup_inf == ARM_INFERIOR ? 'I' : 'S', (int)d.nRedondos, (int)d.tipoAcero, (int)d.indDiam, (int)d.pata);
        linea(fichero, "%d, %d ; Desnivel constante (0 \xA2 1), Indice losa Asociada\n", 1, 0);
        linea(fichero, "%u ; n\xA7 barras de arm. predeterminada\n", (unsigned)nb);
        for (uint16_t b = 0; b < nb; b++)
            linea(fichero, "%.6lf, %.6lf, %.6lf, %.6lf\n", millonesima(barras[b].org.x), millonesima(barras[b].org.y),
                  millonesima(barras[b].ext.x), millonesima(barras[b].ext.y));
    }
}

// Only the stream handed out by the opening is accepted. With abandonar the answer is FALSO even
// though the file was dropped as asked, so there it does not signal a write failure.
BOOL losacarm_cierra_predeterminadas(FILE *fichero, BOOL abandonar)
{
    ASERTO(fichero != NULL && fichero == s_fichPrede);
    if (fichero == NULL || fichero != s_fichPrede) return FALSO;
    s_fichPrede = NULL;
    if (abandonar) {
        losfich_abandona(fichero, &s_temporalPrede);
        return FALSO;
    }
    return losfich_cierra(fichero, &s_temporalPrede, LOSACARM_FICHERO_PREDETERMINADAS);
}

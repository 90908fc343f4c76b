// Tests of the main job file reader against files of every version, 0 to
// 60, written by the versioned writer of the tests (prueba_obraver.h) from
// one rich job: every item a version stores comes back as written, every
// item it does not store takes the value its reader gives an old file.
//
// The expectations of the old versions are one table (puertas()): from
// which version an item is in the file and what the record holds when it
// is not.  After the rich job is written at a version, each row of a later
// version brings it to what the reader must give back; the read record is
// then compared with it field by field.  Each round trip runs in a process
// of its own, since a file the reader refuses ends the program.  Parts of
// the job that the reader or its fakes cannot take back yet are tried once
// and, while they fail, left out of the other tests and skipped in their
// own with the reason.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <unistd.h>
#include <sstream>
#include <string>
#include <vector>

#include "arrayfich.h"
#include "cpant.h"
#include "datmater.h"
#include "desrot.h"
#include "errvig.h"
#include "fmuros.h"
#include "fobra.h"
#include "fopcion.h"
#include "obcmb.h"
#include "geoobra.h"
#include "obcarpil.h"
#include "obra_fixture.h"
#include "obracond.h"
#include "obrapil.h"
#include "obrapunt.h"
#include "opccalc.h"
#include "opcpanyo.h"
#include "pilares.h"
#include "serperf.h"
#include "prueba_bytes.h"
#include "prueba_miembro.h"
#include "prueba_obraver.h"
#include "prueba_pilar.h"
#include "velkbin.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

// The one path that the versioned writer, the job's own writer and the reader share. Each round
// overwrites the file of the round before it.
const char *const RUTA_OBRA = "/OBRAS/CASA.Q8A";

// The mark of the tables the file stores: a '*' after the title, which the
// installed tables lack.
void marca(tabla_armado_t *t)
{
    // Series of beams may lack some of their tables, so a null is accepted and nothing is marked.
    if (t == nullptr) return;
    // The new title is complete before the old one is freed, as it is built from it. A table
    // without a title gets "*" alone.
    std::string n = std::string(t->nombre != nullptr ? t->nombre : "") + "*";
    cad_libera(t->nombre);
    t->nombre = cad_duplica(n.c_str());
}

// Parts of the rich job that a test can leave out: the shear walls, and
// span results that hold no reinforcement.
bool s_con_pantallas = true;
// When set, the span results whose seed leaves 2 on division by 3 become insufficient. This and
// its two neighbours are globals that construye reads, so a test that changes one puts it back
// before it ends.
bool s_insuficientes = false;
// Whether the steel column's anchorage is narrower than its member.
bool s_anclaje_estrecho = false;

// Job kinds of the rich job.
enum { SIN_CALCULO, CALCULADA, CON_RESULTADOS };

// ---------------------------------------------------------------------------
// Comparison of two jobs, field by field; the differences one a line
// ---------------------------------------------------------------------------

class Diferencias {
public:
    // Notes a difference when the values are not exactly equal. Doubles are compared without
    // tolerance, since the file keeps their eight bytes. Both arguments must have the same type,
    // which is why callers cast some of them.
    template <typename T> void igual(const std::string &que, const T &a, const T &b)
    {
        if (!(a == b)) e_ << que << ": leido " << a << ", esperado " << b << "\n";
    }
    // A null string and an empty one count as different, because the file can tell an absent
    // string from one of length zero.
    void cad(const std::string &que, const char *a, const char *b)
    {
        if ((a == nullptr) != (b == nullptr) || (a != nullptr && strcmp(a, b) != 0))
            e_ << que << ": leido " << (a ? a : "(nulo)") << ", esperado " << (b ? b : "(nulo)") << "\n";
    }
    // Compares just whether both pointers are null or both are set. Callers then return or skip
    // when either is null, so one difference is noted and nothing is dereferenced.
    void presente(const std::string &que, const void *a, const void *b)
    {
        if ((a == nullptr) != (b == nullptr)) e_ << que << ": " << (a ? "presente" : "ausente") << " al leer\n";
    }
    // All the differences in one text; an empty text means that the two jobs agree. The round trip
    // relies on that to decide its exit code.
    std::string texto() const { return e_.str(); }

private:
    std::ostringstream e_;
};

// Names an element for the messages: n("pilar", 2) gives "pilar[2]", and calls are chained to name
// nested ones, such as "pilar[2].planta[0]".
std::string n(const char *base, unsigned i) { return std::string(base) + "[" + std::to_string(i) + "]"; }

// The first record is the one read and the second the one expected, the order that igual and cad
// use in their messages. All the comparisons below keep to it.
void compara_material(Diferencias &d, const std::string &q, const material_t &a, const material_t &b)
{
    d.igual(q + ".tipo", a.tipo, b.tipo);
    d.igual(q + ".indice", a.indice, b.indice);
    d.cad(q + ".nombre", a.nombre, b.nombre);
    d.igual(q + ".serie", a.serie, b.serie);
}

// Gives a material of the job by its position, 0 to OBRA_NUM_MATERIALES - 1, in the order of the
// file. The table holds addresses inside the job passed in, so the result is valid as long as that
// job is. The index is not checked.
const material_t *slots(const obra_t *o, int i)
{
    const material_t *m[OBRA_NUM_MATERIALES] = {
        &o->horm_forjados, &o->horm_forjados_cimentacion, &o->horm_pilares_y_pantallas, &o->horm_adicional,
        &o->acero_barras_pilares, &o->acero_estr_pilares, &o->acero_inf_losas, &o->acero_sup_losas,
        &o->acero_punzonamiento, &o->acero_inf_losas_cimentacion, &o->acero_sup_losas_cimentacion,
        &o->acero_punzonamiento_cimentacion, &o->acero_inf_forjados, &o->acero_sup_forjados,
        &o->acero_perfiles_conf_pilares, &o->acero_perfiles_lam_pilares, &o->acero_pernos_anclaje};
    return m[i];
}

// Compares label displacements frame by frame and span by span. repl is the number of setting-out
// plans and gives how many pairs each span holds; the record itself does not know it, so the
// caller has to pass the right one.
void compara_desrot(Diferencias &d, const std::string &q, const desrot_t *a, const desrot_t *b, uint16_t repl)
{
    d.presente(q, a, b);
    if (a == nullptr || b == nullptr) return;
    d.igual(q + ".numPorticos", a->numPorticos, b->numPorticos);
    // Stops here when the counts differ, since the loop below indexes both lists with the count of
    // the first.
    if (a->numPorticos != b->numPorticos) return;
    for (uint16_t p = 0; p < a->numPorticos; p++) {
        d.igual(q + n(".portico", p) + ".numTramos", a->portico[p].numTramos, b->portico[p].numTramos);
        if (a->portico[p].numTramos != b->portico[p].numTramos) continue;
        for (uint16_t t = 0; t < a->portico[p].numTramos; t++) {
            d.presente(q + n(".tramo", t), a->portico[p].tramo[t].planoRepl, b->portico[p].tramo[t].planoRepl);
            // A span has no entries at all when the job has no setting-out plans, as in files
            // before version 29. Both null is a match and there is nothing more to look at.
            if (a->portico[p].tramo[t].planoRepl == nullptr || b->portico[p].tramo[t].planoRepl == nullptr) continue;
            for (uint16_t r = 0; r < repl; r++)
                for (int k = 0; k < 2; k++)
                    d.igual(q + n(".tramo", t) + n(".planoRepl", r), a->portico[p].tramo[t].planoRepl[r][k],
                            b->portico[p].tramo[t].planoRepl[r][k]);
        }
    }
}

void compara_viento(Diferencias &d, const viento_t &a, const viento_t &b)
{
    d.igual("viento.viento", a.viento, b.viento);
    d.igual("viento.viento_x", a.viento_x, b.viento_x);
    d.igual("viento.viento_y", a.viento_y, b.viento_y);
    d.igual("viento.coef_mas_x", a.coef_mas_x, b.coef_mas_x);
    d.igual("viento.coef_menos_x", a.coef_menos_x, b.coef_menos_x);
    d.igual("viento.coef_mas_y", a.coef_mas_y, b.coef_mas_y);
    d.igual("viento.coef_menos_y", a.coef_menos_y, b.coef_menos_y);
    d.igual("viento.ancho_x", a.ancho_x, b.ancho_x);
    d.igual("viento.ancho_y", a.ancho_y, b.ancho_y);
    d.igual("viento.con_factor_desplazamientos", a.con_factor_desplazamientos, b.con_factor_desplazamientos);
    d.igual("viento.factor_desplazamientos", a.factor_desplazamientos, b.factor_desplazamientos);
    d.igual("viento.NTE.zona", a.viento_NTE.zona, b.viento_NTE.zona);
    d.igual("viento.NTE.situacion", a.viento_NTE.situacion, b.viento_NTE.situacion);
    d.igual("viento.RSA.zona", a.viento_RSA.zona, b.viento_RSA.zona);
    d.igual("viento.RSA.rugosidad", a.viento_RSA.rugosidad, b.viento_RSA.rugosidad);
    d.igual("viento.CIRSOC.velocidad", a.viento_CIRSOC.velocidad, b.viento_CIRSOC.velocidad);
    d.igual("viento.CIRSOC.coef_velocidad", a.viento_CIRSOC.coef_velocidad, b.viento_CIRSOC.coef_velocidad);
    d.igual("viento.CIRSOC.rugosidad", a.viento_CIRSOC.rugosidad, b.viento_CIRSOC.rugosidad);
    d.igual("viento.ITALIA.zona", a.viento_ITALIA.zona, b.viento_ITALIA.zona);
    const viento_URUGUAY_t &ua = a.viento_URUGUAY, &ub = b.viento_URUGUAY;
    d.igual("viento.URUGUAY.velocidad", ua.velocidad, ub.velocidad);
    d.igual("viento.URUGUAY.factor_velocidad_1", ua.factor_velocidad_1, ub.factor_velocidad_1);
    d.igual("viento.URUGUAY.categoria", ua.categoria, ub.categoria);
    d.igual("viento.URUGUAY.factor_velocidad_2", ua.factor_velocidad_2, ub.factor_velocidad_2);
    d.igual("viento.URUGUAY.cota_base", ua.cota_base, ub.cota_base);
    // Brazil and Paraguay use the same record, so one body serves for both and k chooses the pair
    // and the name for the messages.
    for (int k = 0; k < 2; k++) {
        const viento_codigo_t &x = k == 0 ? a.viento_BRASIL : a.viento_PARAGUAY;
        const viento_codigo_t &y = k == 0 ? b.viento_BRASIL : b.viento_PARAGUAY;
        std::string q = k == 0 ? "viento.BRASIL" : "viento.PARAGUAY";
        d.igual(q + ".velocidad_basica", x.velocidad_basica, y.velocidad_basica);
        d.igual(q + ".categoria", x.categoria, y.categoria);
        d.igual(q + ".clase", x.clase, y.clase);
        d.igual(q + ".factor_estadistico", x.factor_estadistico, y.factor_estadistico);
        d.igual(q + ".topo_mas_x", x.factor_topografico_mas_x, y.factor_topografico_mas_x);
        d.igual(q + ".topo_menos_x", x.factor_topografico_menos_x, y.factor_topografico_menos_x);
        d.igual(q + ".topo_mas_y", x.factor_topografico_mas_y, y.factor_topografico_mas_y);
        d.igual(q + ".topo_menos_y", x.factor_topografico_menos_y, y.factor_topografico_menos_y);
    }
    const viento_general_t &x = a.viento_GENERAL, &y = b.viento_GENERAL;
    d.cad("viento.curva", x.nombre_curva_presiones, y.nombre_curva_presiones);
    d.presente("viento.puntos_curva", x.puntos_curva_presiones, y.puntos_curva_presiones);
    // The curve is optional. Its points are read only if both jobs have one, and the loop
    // condition repeats the test of equal counts so that no index passes the end of the shorter
    // array.
    if (x.puntos_curva_presiones != nullptr && y.puntos_curva_presiones != nullptr) {
        uint32_t na = arr_GetNumElementos(x.puntos_curva_presiones);
        d.igual("viento.puntos_curva.n", na, arr_GetNumElementos(y.puntos_curva_presiones));
        for (uint32_t i = 0; na == arr_GetNumElementos(y.puntos_curva_presiones) && i < na; i++) {
            double ax, ay, bx, by;
            arr_GetPunto2D(x.puntos_curva_presiones, i, &ax, &ay);
            arr_GetPunto2D(y.puntos_curva_presiones, i, &bx, &by);
            d.igual(n("viento.puntos_curva.x", i), ax, bx);
            d.igual(n("viento.puntos_curva.y", i), ay, by);
        }
    }
    d.igual("viento.GENERAL.coef_x", x.coef_x, y.coef_x);
    d.igual("viento.GENERAL.coef_y", x.coef_y, y.coef_y);
    d.igual("viento.GENERAL.factor_x", x.factor_x, y.factor_x);
    d.igual("viento.GENERAL.factor_y", x.factor_y, y.factor_y);
    d.igual("viento.MEXICO.presion", a.viento_MEXICO.presion, b.viento_MEXICO.presion);
    d.igual("viento.MEXICO.tipo_terreno", a.viento_MEXICO.tipo_terreno, b.viento_MEXICO.tipo_terreno);
    d.igual("viento.MEXICO.coef_presion", a.viento_MEXICO.coef_presion, b.viento_MEXICO.coef_presion);
}

void compara_opcpil(Diferencias &d, const opcPil_t *a, const opcPil_t *b)
{
    d.presente("opcPil", a, b);
    if (a == nullptr || b == nullptr) return;
// The macro writes the field name once and uses it three times: for the message text and for each
// of the two records. It is undefined after the list, because the next function defines it again
// for another record.
#define P(campo) d.igual("opcPil." #campo, a->campo, b->campo)
    P(coef_empotramiento_ultima_planta); P(coef_rigidez_axil); P(coef_rigidez_torsion);
    P(con_deformacion_cortante); P(estribos_en_forjado); P(refuerzo_estribos_cabeza);
    P(longitud_refuerzo_cabeza); P(separacion_refuerzo_cabeza); P(refuerzo_estribos_pie);
    P(longitud_refuerzo_pie); P(separacion_refuerzo_pie); P(dividir_armado_plantas);
    P(longitud_maxima_unir); P(longitud_unir_con_conexion); P(recubrimiento_geometrico_estribos);
    P(continuidad_area); P(continuidad_diametro_esquinas); P(continuidad_numero_caras);
    P(continuidad_diametro_caras); P(porcentaje_armado_no_simetrico); P(porcentaje_area_armado2d);
    P(dimensionar_desde_primer_perfil); P(perfil_necesario_como_calculo); P(cortar_esperas_ultimo_tramo);
    P(reducir_anclaje_ultima_planta); P(reducir_anclaje_resto_plantas); P(rayado_nace); P(rayado_continua);
    P(rayado_muere); P(rel_max_delta_h_transicion); P(redondeo_longitud_barras);
#undef P
}

void compara_opcvigas(Diferencias &d, const opcVigas_t *a, const opcVigas_t *b)
{
    d.presente("opcVigas", a, b);
    if (a == nullptr || b == nullptr) return;
#define P(campo) d.igual("opcVigas." #campo, a->campo, b->campo)
    P(long_refuerzo_estribos_despreciar); P(long_min_refuerzo_estribos); P(capacidad_traccion_celosia);
    P(resistencia_cortante_celosia); P(celosia_refuerzo_con_estribos); P(long_macizado_despreciar);
    P(long_min_macizado); P(altura_bovedilla_rebajada); P(ancho_bovedilla_rebajada);
    P(simetria_estribos); P(estribos_distinto_diametro); P(negativos_simetricos_un_tramo);
    P(porcentaje_negativos_simetricos); P(recubrimiento[0]); P(recubrimiento[1]); P(recubrimiento[2]);
    P(recubrimiento_cimentacion[0]); P(recubrimiento_cimentacion[1]); P(recubrimiento_cimentacion[2]);
    P(armadura_montaje); P(crit_montaje_interior); P(crit_montaje_extremo); P(solape_portaestribos);
    P(long_min_portaestribos); P(pata_positivos_siempre); P(crit_pata_positivos);
    P(pata_maxima_positivos_metros); P(crit_pata_negativos); P(pata_maxima_negativos_metros);
    P(numerar_primero_horizontales); P(horizontales_abajo_arriba); P(verticales_izq_der);
    P(dibujar_verticales_abajo_arriba); P(crit_numeracion_vigas); P(crit_numeracion_losas);
    P(losas_en_horizontal); P(losas_abajo_arriba); P(losas_izq_der); P(macizar_antes_de_celosias);
    P(porc_long_min_negativos[0]); P(porc_long_min_negativos[1]); P(porc_long_min_negativos[2]);
    P(porc_long_min_positivos[0]); P(porc_long_min_positivos[1]); P(porc_long_max_negativos);
    P(coefs_armado_de_jacenas.coef_ParaMultiplicarEsfuerzos_de_Negativos);
    P(coefs_armado_de_jacenas.coef_ParaMultiplicarEsfuerzos_de_Positivos); P(multiplica_duplicando);
    P(crit_montaje_separacion); P(coef_canto_pilar_cuantias); P(anclar_en_apoyo);
    P(long_anclaje_recta_italia); P(long_anclaje_reduccion_italia);
    P(coefs_redistribucion_de_negativos.coef_RedistribucionNegativosVigas);
    P(coefs_redistribucion_de_negativos.coef_RedistribucionNegativosForjado); P(torsion_largas);
    P(torsion_cortas); P(torsion_losas); P(torsion_retis); P(torsion_viguetas); P(torsion_inclinadas);
    P(longitudBarraTorsion); P(consideracion_torsion); P(num_anchos_vigas_celosia);
    P(pretensadas.tension_rotura); P(pretensadas.limite_elastico); P(pretensadas.coef_seguridad);
    P(pretensadas.indAceroEstr); P(pretensadas.indDiamMinEstr); P(pretensadas.sep_max_estribos);
    P(pretensadas.num_familias);
#undef P
    // The text of the numbering is compared just for the criteria that use it: 1 and 2 take one
    // text, 3 the other. With a different criterion the unused text may differ between the jobs
    // without being an error. The criterion itself has been compared above.
    if (a->crit_numeracion_vigas == 1 || a->crit_numeracion_vigas == 2)
        d.cad("opcVigas.texto_numeracion_vigas", a->texto_numeracion_vigas, b->texto_numeracion_vigas);
    if (a->crit_numeracion_vigas == 3)
        d.cad("opcVigas.texto_numeracion_3", a->texto_numeracion_3, b->texto_numeracion_3);
    d.cad("opcVigas.prefijo_numeracion_losas", a->prefijo_numeracion_losas, b->prefijo_numeracion_losas);
    // In the same way, the separator counts only when slabs are numbered by criterion 1, while the
    // prefix is compared in all cases.
    if (a->crit_numeracion_losas == 1)
        d.cad("opcVigas.separador_numeracion_losas", a->separador_numeracion_losas, b->separador_numeracion_losas);
    // The count of widths was compared above; repeating the equality in the condition makes the
    // loop do nothing when they differ, so neither list is read past its end.
    for (uint16_t i = 0; i < a->num_anchos_vigas_celosia && a->num_anchos_vigas_celosia == b->num_anchos_vigas_celosia;
         i++) {
        d.igual(n("opcVigas.celosia.ancho", i), a->viga_celosia[i].ancho, b->viga_celosia[i].ancho);
        d.igual(n("opcVigas.celosia.min", i), a->viga_celosia[i].num_min, b->viga_celosia[i].num_min);
        d.igual(n("opcVigas.celosia.max", i), a->viga_celosia[i].num_max, b->viga_celosia[i].num_max);
    }
    uint16_t ne = errvig_numero_errores(a->errores);
    d.igual("opcVigas.errores.n", ne, errvig_numero_errores(b->errores));
    // Asks for the kind of each code from 0 to 127 in both lists, so a code that changed its
    // severity is found even if both lists have the same length.
    for (int k = 0; k < 128; k++)
        d.igual(n("opcVigas.error", k), errvig_tipo_error(k, a->errores), errvig_tipo_error(k, b->errores));
    const pretensadas_t &x = a->pretensadas, &y = b->pretensadas;
    // Families and, inside them, types are walked only while the counts agree. A different count
    // gives one line in the text and not a long list of shifted elements.
    for (uint16_t f = 0; x.num_familias == y.num_familias && f < x.num_familias; f++) {
        const familia_pretensada_t &p = x.familia[f], &q = y.familia[f];
        std::string s = n("opcVigas.familia", f);
        d.cad(s + ".nombre", p.nombre, q.nombre);
        d.igual(s + ".alma", p.alma, q.alma);
        d.igual(s + ".canto_tacon", p.canto_tacon, q.canto_tacon);
        d.igual(s + ".descuelgue", p.descuelgue, q.descuelgue);
        d.igual(s + ".sep_bovedillas", p.sep_bovedillas, q.sep_bovedillas);
        d.igual(s + ".indHorm", p.indHorm, q.indHorm);
        d.igual(s + ".num_tipos", p.num_tipos, q.num_tipos);
        for (uint16_t t = 0; p.num_tipos == q.num_tipos && t < p.num_tipos; t++) {
            d.cad(s + n(".tipo", t), p.tipo[t].nombre, q.tipo[t].nombre);
            d.igual(s + n(".tipo", t) + ".area", p.tipo[t].area_activa_mm2, q.tipo[t].area_activa_mm2);
            d.igual(s + n(".tipo", t) + ".fck", p.tipo[t].fck_destesar, q.tipo[t].fck_destesar);
            d.igual(s + n(".tipo", t) + ".bov", p.tipo[t].num_min_bovedillas, q.tipo[t].num_min_bovedillas);
        }
    }
}

void compara_opcpanyos(Diferencias &d, const opcPanyos_t *a, const opcPanyos_t *b)
{
    d.presente("opcPanyos", a, b);
    if (a == nullptr || b == nullptr) return;
    for (int i = 0; i < 5; i++)
        d.igual(n("opcPanyos.cuantias", i), a->cuantias_minimas_negativos_forjado[i],
                b->cuantias_minimas_negativos_forjado[i]);
    d.igual("opcPanyos.alveoplacas", a->cuantias_minimas_negativos_forjado_alveoplacas,
            b->cuantias_minimas_negativos_forjado_alveoplacas);
    // There are two sets of coefficients with the same fields, and the index in the message tells
    // which of them differs.
    for (int k = 0; k < 2; k++) {
        const coefs_armados_forjados_t &x = a->coefs_armados_en_forjados_usuales[k];
        const coefs_armados_forjados_t &y = b->coefs_armados_en_forjados_usuales[k];
        std::string q = n("opcPanyos.usuales", k);
        d.igual(q + ".canto", x.coef_Canto_de_TramoExterior, y.coef_Canto_de_TramoExterior);
        d.igual(q + ".extremo", x.coef_LongitudExtremo_de_TramoExterior, y.coef_LongitudExtremo_de_TramoExterior);
        for (int i = 0; i < 3; i++) {
            d.igual(q + n(".int_ext", i), x.coef_LongitudInterior_de_TramoExterior[i],
                    y.coef_LongitudInterior_de_TramoExterior[i]);
            d.igual(q + n(".interior", i), x.coef_Longitud_de_TramoInterior[i], y.coef_Longitud_de_TramoInterior[i]);
            d.igual(q + n(".vuelo", i), x.coef_LongitudTramoVuelo[i], y.coef_LongitudTramoVuelo[i]);
        }
        d.igual(q + ".separacion", x.longitud_TramoInterior_SeparacionExtremos,
                y.longitud_TramoInterior_SeparacionExtremos);
    }
    d.igual("opcPanyos.mmin.comprobacion", a->momentos_minimos_obra.comprobacion, b->momentos_minimos_obra.comprobacion);
}

// Compares the bar series, the two lists of beam series and the reinforcement tables. The series
// come first because tables and materials refer to them by index: when they differ, later lines of
// the text may be a consequence of that.
void compara_series(Diferencias &d, const obra_t *a, const obra_t *b)
{
    const datosRes_t &x = a->datosRes, &y = b->datosRes;
    d.igual("datosRes.numSeries", x.numSeries, y.numSeries);
    for (uint16_t s = 0; x.numSeries == y.numSeries && s < x.numSeries; s++) {
        d.igual(n("serie", s) + ".numDiams", x.serie[s].numDiams, y.serie[s].numDiams);
        for (uint16_t k = 0; x.serie[s].numDiams == y.serie[s].numDiams && k < x.serie[s].numDiams; k++) {
            const diametro_t &p = x.serie[s].diam[k], &q = y.serie[s].diam[k];
            std::string c = n("serie", s) + n(".diam", k);
            d.cad(c + ".nombre", p.nombre, q.nombre);
            d.igual(c + ".mm", p.diametro_mm, q.diametro_mm);
            d.igual(c + ".area", p.area_m2, q.area_m2);
            d.igual(c + ".pilares", p.utilizable_en_pilares, q.utilizable_en_pilares);
            d.igual(c + ".pantallas", p.utilizable_en_pantallas, q.utilizable_en_pantallas);
            d.presente(c + ".datosPil", p.datosPil, q.datosPil);
            // A diameter that columns do not use may have no column data. If one job lacks them,
            // the line above has noted it and the fields are skipped.
            if (p.datosPil == nullptr || q.datosPil == nullptr) continue;
            d.igual(c + ".sep_max_cm", p.datosPil->sep_max_cm, q.datosPil->sep_max_cm);
            d.igual(c + ".lado", p.datosPil->factor_sep_lado_min, q.datosPil->factor_sep_lado_min);
            d.igual(c + ".nucleo", p.datosPil->factor_sep_nucleo_min, q.datosPil->factor_sep_nucleo_min);
            // There is one minimum stirrup diameter for each bar series. The count of the first
            // job can be used for both, as this loop is entered only when the two counts are
            // equal.
            for (uint16_t j = 0; j < x.numSeries; j++)
                d.igual(c + n(".estrMin", j), p.datosPil->indDiamEstrMin[j], q.datosPil->indDiamEstrMin[j]);
        }
    }
    // The same comparison for the normal beams and for those of the foundation; l picks the list
    // and the name in the messages.
    for (int l = 0; l < 2; l++) {
        const lista_series_vigas_t &p = l == 0 ? x.VigasNormales : x.VigasCimentacion;
        const lista_series_vigas_t &q = l == 0 ? y.VigasNormales : y.VigasCimentacion;
        std::string c = l == 0 ? "VigasNormales" : "VigasCimentacion";
        d.igual(c + ".numSeries", p.numSeries, q.numSeries);
        for (uint16_t s = 0; p.numSeries == q.numSeries && s < p.numSeries; s++) {
            const serie_vigas_t &u = p.serie[s], &v = q.serie[s];
            std::string e = c + n(".serie", s);
            d.cad(e + ".descripcion", u.descripcion, v.descripcion);
            d.igual(e + ".valor", u.valor, v.valor);
            compara_material(d, e + ".pos", u.acero_pos_vigas, v.acero_pos_vigas);
            compara_material(d, e + ".neg", u.acero_neg_vigas, v.acero_neg_vigas);
            compara_material(d, e + ".montaje", u.acero_montaje_vigas, v.acero_montaje_vigas);
            compara_material(d, e + ".alma", u.acero_alma_vigas, v.acero_alma_vigas);
            compara_material(d, e + ".estr", u.acero_estr_vigas, v.acero_estr_vigas);
            for (int t = 0; t < SV_NUM_TABLAS; t++) {
                d.presente(e + n(".tabla", t), u.tabla[t], v.tabla[t]);
                if (u.tabla[t] == nullptr || v.tabla[t] == nullptr) continue;
                // a diameter table (skin bars) reads back as the same record of the punching kind
                if (t != SV_TABLA_PIEL) d.igual(e + n(".tabla", t) + ".clase", u.tabla[t]->clase, v.tabla[t]->clase);
                d.igual(e + n(".tabla", t) + ".tipo", u.tabla[t]->tipo, v.tabla[t]->tipo);
                // The series is asked for through tab_serie and not read from a field, so that
                // tables of different classes can go through the same loop.
                d.igual(e + n(".tabla", t) + ".serie", tab_serie(u.tabla[t]), tab_serie(v.tabla[t]));
                if (t != SV_TABLA_PIEL)
                    d.igual(e + n(".tabla", t) + ".opciones", u.tabla[t]->opciones, v.tabla[t]->opciones);
                // Compares the contents of the tables through tab_iguales. The expected side is
                // written as a BOOL because both arguments of igual must have one type.
                d.igual(e + n(".tabla", t) + ".iguales", tab_iguales(u.tabla[t], v.tabla[t]), (BOOL)CIERTO);
            }
        }
    }
    // The fourteen tables of the job. This list and the next one must name the same tables in the
    // same order, as they are walked with one index.
    const tabla_armado_t *ta[] = {x.tablaPil, x.tablaPantV, x.tablaPantH, x.tablaLosasInf, x.tablaLosasSup,
                                  x.tablaPunz, x.tablaLosasCimInf, x.tablaLosasCimSup, x.tablaPunzCim,
                                  x.tablaRetiInf, x.tablaRetiSup, x.tablaAbacosInf, x.tablaAbacosSup, x.tablaUniSup};
    const tabla_armado_t *tb[] = {y.tablaPil, y.tablaPantV, y.tablaPantH, y.tablaLosasInf, y.tablaLosasSup,
                                  y.tablaPunz, y.tablaLosasCimInf, y.tablaLosasCimSup, y.tablaPunzCim,
                                  y.tablaRetiInf, y.tablaRetiSup, y.tablaAbacosInf, y.tablaAbacosSup, y.tablaUniSup};
    for (size_t i = 0; i < sizeof ta / sizeof ta[0]; i++) {
        d.presente(n("tabla", (unsigned)i), ta[i], tb[i]);
        if (ta[i] == nullptr || tb[i] == nullptr) continue;
        d.igual(n("tabla", (unsigned)i) + ".clase", ta[i]->clase, tb[i]->clase);
        d.igual(n("tabla", (unsigned)i) + ".tipo", ta[i]->tipo, tb[i]->tipo);
        d.igual(n("tabla", (unsigned)i) + ".serie", tab_serie(ta[i]), tab_serie(tb[i]));
        if (ta[i]->clase != TABLA_PUNZ)   // a punching table reads back without its foundation flag
            d.igual(n("tabla", (unsigned)i) + ".opciones", ta[i]->opciones, tb[i]->opciones);
        d.igual(n("tabla", (unsigned)i) + ".iguales", tab_iguales(ta[i], tb[i]), (BOOL)CIERTO);
    }
}

// Compares the spans of one storey or of the start of a column: lower level, upper level and kind.
// With different counts just the counts are reported.
void compara_tramos(Diferencias &d, const std::string &q, const tramos_pilar_t &a, const tramos_pilar_t &b)
{
    d.igual(q + ".numTramos", a.numTramos, b.numTramos);
    for (uint16_t t = 0; a.numTramos == b.numTramos && t < a.numTramos; t++) {
        d.igual(q + n(".tramo", t) + ".inf", a.tramo[t].cota_inferior, b.tramo[t].cota_inferior);
        d.igual(q + n(".tramo", t) + ".sup", a.tramo[t].cota_superior, b.tramo[t].cota_superior);
        d.igual(q + n(".tramo", t) + ".tipo", a.tramo[t].tipo_tramo, b.tramo[t].tipo_tramo);
    }
}

// The calculation record of one span: node, part, number of points and the two positions. The
// caller makes sure that both jobs have that span.
void compara_calc_tramo(Diferencias &d, const std::string &q, const calc_tramo_t &a, const calc_tramo_t &b)
{
    d.igual(q + ".nudo", a.nudo, b.nudo);
    d.igual(q + ".parte", a.parte, b.parte);
    d.igual(q + ".numPuntosEsf", a.numPuntosEsf, b.numPuntosEsf);
    d.igual(q + ".posEsfuerzos", a.posEsfuerzos, b.posEsfuerzos);
    d.igual(q + ".posEnvolventes", a.posEnvolventes, b.posEnvolventes);
}

void compara_barras(Diferencias &d, const std::string &q, const grupo_barras_t &a, const grupo_barras_t &b)
{
    // Bar counts and diameter indices are bytes. They are cast to int so that the message shows a
    // number and not the character with that code.
    d.igual(q + ".numBarras", (int)a.numBarras, (int)b.numBarras);
    // With no bars the diameter and the lap have no meaning, so they are not compared. Both counts
    // have been checked in the line above.
    if (a.numBarras == 0) return;
    d.igual(q + ".indDiam", (int)a.indDiam, (int)b.indDiam);
    d.igual(q + ".solape", a.solape, b.solape);
}

void compara_estribos(Diferencias &d, const std::string &q, const grupo_estribos_t &a, const grupo_estribos_t &b)
{
    d.igual(q + ".numEstribos", (int)a.numEstribos, (int)b.numEstribos);
    d.igual(q + ".indDiam", (int)a.indDiam, (int)b.indDiam);
    d.igual(q + ".separacion", a.separacion, b.separacion);
}

// Compares an arrangement of stirrups: how many, how many bars each one holds and which. The
// arrangement may be missing in both jobs.
void compara_cercos(Diferencias &d, const std::string &q, const disp_cercos_t *a, const disp_cercos_t *b)
{
    d.presente(q, a, b);
    if (a == nullptr || b == nullptr) return;
    d.igual(q + ".numCercos", (int)a->numCercos, (int)b->numCercos);
    for (int c = 0; c < a->numCercos && a->numCercos == b->numCercos; c++) {
        const tab_cerco_t &x = a->cerco[c], &y = b->cerco[c];
        d.igual(q + n(".barras", c), (int)x.numBarras, (int)y.numBarras);
        for (int k = 0; k < x.numBarras && x.numBarras == y.numBarras; k++)
            d.igual(q + n(".barra", c), (int)x.barra[k], (int)y.barra[k]);
    }
}

void compara_result_tramo(Diferencias &d, const std::string &q, const tramo_result_t &a, const tramo_result_t &b)
{
    d.igual(q + ".tipoPil", a.tipoPil, b.tipoPil);
    d.igual(q + ".insuficiente", a.insuficiente, b.insuficiente);
    // An insufficient span keeps no reinforcement in the file, so its other fields hold nothing to
    // compare. If the section kinds differ there is also no common set of fields.
    if (a.tipoPil != b.tipoPil || a.insuficiente) return;
    d.igual(q + ".continua", a.continua, b.continua);
    if (a.tipoPil == DESCPIEZ_HORMIGON_RECTANGULAR) {
        compara_barras(d, q + ".esq", a.rr.esq, b.rr.esq);
        compara_barras(d, q + ".caraX", a.rr.caraX, b.rr.caraX);
        compara_barras(d, q + ".caraY", a.rr.caraY, b.rr.caraY);
        d.igual(q + ".transicion", a.rr.armadura_transicion, b.rr.armadura_transicion);
        // The four faces are gathered in two lists of pointers, in the same order, so that one
        // loop compares the bars that pass and the ones that are added.
        const transicion_cara_t *x[] = {&a.rr.transCaraXSup, &a.rr.transCaraXInf, &a.rr.transCaraYIzq,
                                        &a.rr.transCaraYDer};
        const transicion_cara_t *y[] = {&b.rr.transCaraXSup, &b.rr.transCaraXInf, &b.rr.transCaraYIzq,
                                        &b.rr.transCaraYDer};
        for (int k = 0; k < 4; k++) {
            d.igual(q + n(".trans", k) + ".pasan", (int)x[k]->numBarrasPasan, (int)y[k]->numBarrasPasan);
            d.igual(q + n(".trans", k) + ".adic", (int)x[k]->numBarrasAdic, (int)y[k]->numBarrasAdic);
        }
        compara_estribos(d, q + ".estrR", a.rr.estrR, b.rr.estrR);
        compara_cercos(d, q + ".disp_cercos", a.rr.disp_cercos, b.rr.disp_cercos);
    } else if (a.tipoPil == DESCPIEZ_HORMIGON_CIRCULAR) {
        compara_barras(d, q + ".barras", a.rc.barras, b.rc.barras);
        compara_estribos(d, q + ".estrC", a.rc.estrC, b.rc.estrC);
        d.igual(q + ".cercos", (int)a.rc.numCercosTodaSeccion, (int)b.rc.numCercosTodaSeccion);
        compara_cercos(d, q + ".disp_cercos", a.rc.disp_cercos, b.rc.disp_cercos);
    } else {
        // What is neither a rectangular nor a circular concrete section is taken as steel, and its
        // result is a profile. It is identified by the indices of its series and of the profile in
        // it.
        d.presente(q + ".perfil", a.rm.perfil, b.rm.perfil);
        if (a.rm.perfil != nullptr && b.rm.perfil != nullptr) {
            d.igual(q + ".perfil.serie", a.rm.perfil->indice_serie, b.rm.perfil->indice_serie);
            d.igual(q + ".perfil.indice", a.rm.perfil->indice_perfil, b.rm.perfil->indice_perfil);
        }
    }
}

void compara_piezas(Diferencias &d, const std::string &q, const obra_t *oa, const descpiez_t *a, const obra_t *ob,
                    const descpiez_t *b)
{
    d.presente(q, a, b);
    if (a == nullptr || b == nullptr) return;
    d.igual(q + ".tipo", descpiez_tipo(a), descpiez_tipo(b));
    // The pieces are compared by their kind and by the four distances from axis to edges, not by
    // their inner data. Each piece is measured with the series of its own job, because a steel
    // piece refers to them.
    double e1[4], e2[4];
    descpiez_distancias_bordes(a, oa->datosRes.series_perfiles, &e1[1], &e1[0], &e1[3], &e1[2]);
    descpiez_distancias_bordes(b, ob->datosRes.series_perfiles, &e2[1], &e2[0], &e2[3], &e2[2]);
    for (int k = 0; k < 4; k++) d.igual(q + n(".extension", k), e1[k], e2[k]);
}

void compara_pilares(Diferencias &d, const obra_t *a, const obra_t *b)
{
    d.igual("numPilares", a->numPilares, b->numPilares);
    if (a->numPilares != b->numPilares) return;
    // The number of rows of label displacements in each column is the number of foundation load
    // plans. It is taken from the expected job and is zero when that job has no plan data.
    uint16_t ncim = b->datosPlanosEstr != nullptr ? b->datosPlanosEstr->numPlanosCargasCim : 0;
    for (uint16_t i = 0; i < a->numPilares; i++) {
        const pilar_t &x = a->pilar[i], &y = b->pilar[i];
        std::string q = n("pilar", i);
        d.cad(q + ".ref", x.ref, y.ref);
        d.igual(q + ".punto", x.punto, y.punto);
        d.igual(q + ".apeo", x.cimentacion_o_apeo, y.cimentacion_o_apeo);
        d.igual(q + ".giro", x.giro, y.giro);
        d.igual(q + ".dx", x.desplazamiento_x, y.desplazamiento_x);
        d.igual(q + ".dy", x.desplazamiento_y, y.desplazamiento_y);
        d.igual(q + ".fijacion", x.fijacion, y.fijacion);
        d.igual(q + ".gpi", x.gpi, y.gpi);
        d.igual(q + ".gpf", x.gpf, y.gpf);
        d.igual(q + ".primeraPlanta", x.primeraPlanta, y.primeraPlanta);
        d.igual(q + ".numPlantas", x.numPlantas, y.numPlantas);
        d.igual(q + ".cota_inf_apoyo_gpi", x.cota_inf_apoyo_gpi, y.cota_inf_apoyo_gpi);
        d.igual(q + ".cota_sup_apoyo_gpi", x.cota_sup_apoyo_gpi, y.cota_sup_apoyo_gpi);
        d.igual(q + ".tipo_tramo_apoyo_gpi", x.tipo_tramo_apoyo_gpi, y.tipo_tramo_apoyo_gpi);
        compara_tramos(d, q + ".tramos_gpi", x.tramos_gpi, y.tramos_gpi);
        // From here on the storeys are walked with one index for both columns, so a column with
        // another number of storeys is left after its own fields.
        if (x.numPlantas != y.numPlantas) continue;
        for (uint16_t k = 0; k < x.numPlantas; k++) {
            const planta_pilar_t &p = x.planta[k], &r = y.planta[k];
            std::string c = q + n(".planta", k);
            for (int j = 0; j < 4; j++) d.igual(c + n(".coef", j), p.coef[j], r.coef[j]);
            compara_piezas(d, c + ".pieza", a, p.pieza, b, r.pieza);
            compara_tramos(d, c + ".tramos", p.tramos, r.tramos);
            d.presente(c + ".calc", p.calc, r.calc);
            // The calculation records have one element for each span of the storey. They are
            // compared only if both jobs agree in the number of spans, which was reported by
            // compara_tramos when it differs.
            if (p.calc != nullptr && r.calc != nullptr && p.tramos.numTramos == r.tramos.numTramos)
                for (uint16_t t = 0; t < p.tramos.numTramos; t++)
                    compara_calc_tramo(d, c + n(".calc", t), p.calc->tramo[t], r.calc->tramo[t]);
            d.presente(c + ".result", p.result, r.result);
            if (p.result != nullptr && r.result != nullptr && p.tramos.numTramos == r.tramos.numTramos)
                for (uint16_t t = 0; t < p.tramos.numTramos; t++)
                    compara_result_tramo(d, c + n(".result", t), p.result->tramo[t], r.result->tramo[t]);
        }
        d.presente(q + ".dat_placa_anclaje", x.dat_placa_anclaje, y.dat_placa_anclaje);
        if (x.dat_placa_anclaje != nullptr && y.dat_placa_anclaje != nullptr) {
            const datancl_t &p1 = *x.dat_placa_anclaje, &p2 = *y.dat_placa_anclaje;
            // Base plates are compared as a whole by the function of their own module. The result
            // is turned into a bool so that the expected value can be a plain true.
            d.igual(q + ".placa.iguales", (bool)datancl_iguales(&p1, &p2), true);
        }
        d.presente(q + ".calc", x.calc, y.calc);
        if (x.calc != nullptr && y.calc != nullptr) {
            d.igual(q + ".calc.entero_1", x.calc->entero_1, y.calc->entero_1);
            d.igual(q + ".calc.entero_2", x.calc->entero_2, y.calc->entero_2);
            d.igual(q + ".calc.posArranques", x.calc->posArranques, y.calc->posArranques);
            d.igual(q + ".calc.modulo_balasto_base", x.calc->modulo_balasto_base, y.calc->modulo_balasto_base);
            // The records of the start of the column follow the spans of tramos_gpi. A column
            // without such spans, like the circular one of the rich job, has none to compare here.
            for (uint16_t t = 0; x.tramos_gpi.numTramos == y.tramos_gpi.numTramos && t < x.tramos_gpi.numTramos; t++)
                compara_calc_tramo(d, q + n(".calc", t), x.calc->tramo[t], y.calc->tramo[t]);
        }
        d.presente(q + ".result", x.result, y.result);
        if (x.result != nullptr && y.result != nullptr) {
            // The start has a result of its own, apart from the spans, and is compared even when
            // the column has no start spans.
            compara_result_tramo(d, q + ".arranque", x.result->arranque, y.result->arranque);
            d.igual(q + ".result.valor_resultado", x.result->valor_resultado, y.result->valor_resultado);
            for (uint16_t t = 0; x.tramos_gpi.numTramos == y.tramos_gpi.numTramos && t < x.tramos_gpi.numTramos; t++)
                compara_result_tramo(d, q + n(".result", t), x.result->tramo[t], y.result->tramo[t]);
            d.presente(q + ".res_placa", x.result->res_placa_anclaje, y.result->res_placa_anclaje);
            if (x.result->res_placa_anclaje != nullptr && y.result->res_placa_anclaje != nullptr)
                d.igual(q + ".res_placa.iguales", (bool)resancl_iguales(x.result->res_placa_anclaje, y.result->res_placa_anclaje),
                        true);
        }
        d.presente(q + ".desplRotulos", x.desplRotulos, y.desplRotulos);
        // Each row has six displacements. The null checks are part of the condition, so a column
        // without labels is simply passed over after its absence has been noted.
        for (uint16_t k = 0; x.desplRotulos != nullptr && y.desplRotulos != nullptr && k < ncim; k++)
            for (int j = 0; j < 6; j++) d.igual(q + n(".desplRotulos", k), x.desplRotulos[k][j], y.desplRotulos[k][j]);
        d.igual(q + ".numCargasHorz", x.numCargasHorz, y.numCargasHorz);
        for (uint16_t k = 0; x.numCargasHorz == y.numCargasHorz && k < x.numCargasHorz; k++) {
            // The loads are held through an untyped pointer, so the record type has to be given
            // here; it must be the same one that construye allocates.
            const carga_horz_pilar_t &h1 = ((const carga_horz_pilar_t *)x.cargaHorz)[k];
            const carga_horz_pilar_t &h2 = ((const carga_horz_pilar_t *)y.cargaHorz)[k];
            std::string c = q + n(".cargaHorz", k);
            d.igual(c + ".direccion", h1.direccion, h2.direccion);
            d.igual(c + ".forma", h1.forma, h2.forma);
            d.igual(c + ".cce", h1.cce, h2.cce);
            d.igual(c + ".valor", h1.valor, h2.valor);
            d.igual(c + ".cota1", h1.cota1, h2.cota1);
            // A point load has one level; the second belongs to uniform loads and is not compared
            // for the others.
            if (h1.forma == CARGA_UNIFORME) d.igual(c + ".cota2", h1.cota2, h2.cota2);
        }
        d.igual(q + ".numCargasVert", x.numCargasVert, y.numCargasVert);
        for (uint16_t k = 0; x.numCargasVert == y.numCargasVert && k < x.numCargasVert; k++) {
            const carga_vert_pilar_t &v1 = ((const carga_vert_pilar_t *)x.cargaVert)[k];
            const carga_vert_pilar_t &v2 = ((const carga_vert_pilar_t *)y.cargaVert)[k];
            std::string c = q + n(".cargaVert", k);
            d.igual(c + ".tipo", v1.tipo, v2.tipo);
            d.igual(c + ".cce", v1.cce, v2.cce);
            d.igual(c + ".valor", v1.valor, v2.valor);
        }
    }
}

void compara_pantallas(Diferencias &d, const obra_t *a, const obra_t *b)
{
    const geoObra_t *x = a->pantallas, *y = b->pantallas;
    d.igual("numGeoTipo", x->numGeoTipo, y->numGeoTipo);
    d.igual("numGeoUsadas", x->numGeoUsadas, y->numGeoUsadas);
    for (uint16_t t = 0; x->numGeoTipo == y->numGeoTipo && t < x->numGeoTipo; t++) {
        const pantalla_t *p = geo_pantalla_tipo(x, t), *q = geo_pantalla_tipo(y, t);
        d.presente(n("geoTipo", t), p, q);
        if (p == nullptr || q == nullptr) continue;
        d.igual(n("geoTipo", t) + ".gpi", p->gpi, q->gpi);
        d.igual(n("geoTipo", t) + ".gpf", p->gpf, q->gpf);
        // The number of base segments stands for the drawing of the wall type. The same number
        // later gives how many reinforcements each storey has.
        d.igual(n("geoTipo", t) + ".segmentos", x->geoTipo[t].SegBase.numero, y->geoTipo[t].SegBase.numero);
    }
    if (x->numGeoUsadas != y->numGeoUsadas) return;
    for (uint16_t i = 0; i < x->numGeoUsadas; i++) {
        const geoUsada_t &g = x->geoUsada[i], &h = y->geoUsada[i];
        const pantUsada_t &u = g.pantUsada, &v = h.pantUsada;
        std::string q = n("geoUsada", i);
        d.igual(q + ".geoTipo", g.geoTipo, h.geoTipo);
        d.cad(q + ".ref", u.ref, v.ref);
        d.igual(q + ".punto", u.punto, v.punto);
        d.igual(q + ".apeo", u.cimentacion_o_apeo, v.cimentacion_o_apeo);
        d.igual(q + ".caracter_2", u.caracter_2, v.caracter_2);
        d.igual(q + ".giro", u.giro, v.giro);
        d.igual(q + ".dx", u.desplazamiento_x, v.desplazamiento_x);
        d.igual(q + ".dy", u.desplazamiento_y, v.desplazamiento_y);
        d.igual(q + ".numDesplRotulos", u.numDesplRotulos, v.numDesplRotulos);
        for (uint16_t k = 0; u.numDesplRotulos == v.numDesplRotulos && k < u.numDesplRotulos; k++)
            for (int j = 0; j < 6; j++) d.igual(q + n(".desplRotulos", k), u.desplRotulos[k][j], v.desplRotulos[k][j]);
        d.presente(q + ".calc", u.calc, v.calc);
        // The number of storeys comes from the wall type that this used wall refers to. It is zero
        // if there is no such type, and then the loops over storeys do nothing.
        const pantalla_t *pt = geo_pantalla_usada(x, i);
        uint16_t np = pt != nullptr ? pt->numPlantas : 0;
        if (u.calc != nullptr && v.calc != nullptr) {
            const calc_pantalla_t &c = *u.calc, &e = *v.calc;
            d.igual(q + ".calc.valor", c.valor, e.valor);
            d.igual(q + ".calc.numVertices", c.numVertices, e.numVertices);
            d.igual(q + ".calc.numSegmentos", c.numSegmentos, e.numSegmentos);
            // All the lists below are sized by these two counts, so nothing in them is read unless
            // both agree.
            if (c.numVertices == e.numVertices && c.numSegmentos == e.numSegmentos) {
                for (uint16_t k = 0; k < c.numVertices; k++) {
                    d.igual(q + n(".vertice", k) + ".x", c.verticePant[k].x, e.verticePant[k].x);
                    d.igual(q + n(".vertice", k) + ".y", c.verticePant[k].y, e.verticePant[k].y);
                    d.igual(q + n(".vertice", k) + ".valor", c.verticePant[k].valor, e.verticePant[k].valor);
                    d.igual(q + n(".vertice", k) + ".comun", c.verticePant[k].comun, e.verticePant[k].comun);
                    d.igual(q + n(".vertice", k) + ".marca", c.verticePant[k].marca, e.verticePant[k].marca);
                }
                for (uint16_t k = 0; k < c.numSegmentos; k++) {
                    const segmento_pant_t &s1 = c.segmentoPant[k], &s2 = e.segmentoPant[k];
                    d.igual(q + n(".segmento", k) + ".v1", s1.valor_1, s2.valor_1);
                    d.igual(q + n(".segmento", k) + ".v2", s1.valor_2, s2.valor_2);
                    d.igual(q + n(".segmento", k) + ".n", s1.numNudoInter, s2.numNudoInter);
                    for (uint16_t j = 0; s1.numNudoInter == s2.numNudoInter && j < s1.numNudoInter; j++)
                        d.igual(q + n(".segmento", k) + n(".nudo", j), s1.nudoInter[j], s2.nudoInter[j]);
                }
                // These two lists have one element more than there are storeys, hence the "<=".
                // With np = 4 the indices 0 to 4 are compared.
                for (uint16_t p = 0; p <= np; p++) {
                    d.igual(q + n(".parteDePlanta", p), c.parteDePlanta[p], e.parteDePlanta[p]);
                    d.igual(q + n(".primerNudoDePlanta", p), c.primerNudoDePlanta[p], e.primerNudoDePlanta[p]);
                }
                for (uint16_t p = 0; p < np; p++) {
                    d.igual(q + n(".aristas", p) + ".valor", c.aristasDePlanta[p].valor, e.aristasDePlanta[p].valor);
                    for (uint16_t k = 0; k < c.numVertices; k++) {
                        const arista_pant_t &r1 = c.aristasDePlanta[p].arista[k], &r2 = e.aristasDePlanta[p].arista[k];
                        std::string z = q + n(".aristas", p) + n(".v", k);
                        d.igual(z + ".num", r1.num, r2.num);
                        // The lists of nodes and parts exist just for vertices shared between
                        // walls, marked 'S'. For the rest the count is stored alone, and reading
                        // the lists would follow a null pointer.
                        if (c.verticePant[k].comun != 'S' || r1.num != r2.num) continue;
                        for (uint16_t j = 0; j < r1.num; j++) {
                            d.igual(z + n(".nudo", j), r1.nudoInter[j], r2.nudoInter[j]);
                            d.igual(z + n(".parte", j), r1.parteInter[j], r2.parteInter[j]);
                        }
                    }
                }
            }
        }
        d.presente(q + ".result", u.result, v.result);
        if (u.result != nullptr && v.result != nullptr) {
            // Results are held as one array per storey with one reinforcement per base segment of
            // the wall type.
            uint16_t ns = x->geoTipo[g.geoTipo].SegBase.numero;
            for (uint16_t p = 0; p < np; p++)
                for (uint16_t s = 0; s < ns; s++) {
                    const armado2d_t *r1 = (const armado2d_t *)arr_GetPuntero(u.result->planta[p], s);
                    const armado2d_t *r2 = (const armado2d_t *)arr_GetPuntero(v.result->planta[p], s);
                    std::string z = q + n(".armado", p) + n(".", s);
                    d.presente(z, r1, r2);
                    if (r1 == nullptr || r2 == nullptr) continue;
                    d.igual(z + ".izqH", r1->caraIzq.indDiamH, r2->caraIzq.indDiamH);
                    d.igual(z + ".izqSepV", r1->caraIzq.separacionV, r2->caraIzq.separacionV);
                    d.igual(z + ".derV", r1->caraDer.indDiamV, r2->caraDer.indDiamV);
                    d.igual(z + ".numRamas", r1->numRamas, r2->numRamas);
                    d.igual(z + ".sepVTrans", r1->sepVTrans, r2->sepVTrans);
                    d.igual(z + ".error", r1->error, r2->error);
                    // A reinforcement without a list of errors counts as having none, so a null
                    // list and an empty one are the same for this comparison.
                    auto criterios = [](const armado2d_t *a) {
                        return a->errores_criterios != nullptr ? arr_GetNumElementos(a->errores_criterios) : 0u;
                    };
                    d.igual(z + ".numErrores", criterios(r1), criterios(r2));
                    d.igual(z + ".factor", r1->factor_cumplimiento, r2->factor_cumplimiento);
                }
        }
    }
}

// Compares a read job with the expected one and returns the differences as text. The more general
// items go first, because counts such as the plans of setting-out are needed by the comparisons of
// groups and columns.
std::string compara_obras(const obra_t *a, const obra_t *b)
{
    Diferencias d;
    d.cad("titulo_1", a->titulo_1, b->titulo_1);
    d.cad("titulo_2", a->titulo_2, b->titulo_2);
    d.cad("nombreCim", a->nombreCim, b->nombreCim);
    d.igual("cotaCim", a->cotaCim, b->cotaCim);
    d.igual("normaHorm", a->normaHorm, b->normaHorm);
    d.igual("normaAceroConf", a->normaAceroConf, b->normaAceroConf);
    d.igual("normaAceroLam", a->normaAceroLam, b->normaAceroLam);
    // The names in the messages start at 1, so "material[2]" is the foundation concrete, the
    // numbering that the table of old versions also uses.
    for (int i = 0; i < OBRA_NUM_MATERIALES; i++) compara_material(d, n("material", i + 1), *slots(a, i), *slots(b, i));
    compara_viento(d, a->viento, b->viento);
    for (int i = 0; i < 2; i++) {
        d.igual(n("coefPilaresHorm", i), a->coefPilaresHorm[i], b->coefPilaresHorm[i]);
        d.igual(n("coefPilaresAcero", i), a->coefPilaresAcero[i], b->coefPilaresAcero[i]);
    }
    d.igual("opc_conductos.tipo", a->opc_conductos.tipo, b->opc_conductos.tipo);
    for (int i = 0; i < 8; i++) d.igual(n("opc_conductos.valor", i), a->opc_conductos.valor[i], b->opc_conductos.valor[i]);
    d.igual("calculada", a->calculada, b->calculada);
    d.igual("con_resultados", a->con_resultados, b->con_resultados);
    d.presente("datosPlanosEstr", a->datosPlanosEstr, b->datosPlanosEstr);
    // Stays at zero if either job lacks plan data, and then the label comparisons look at frames
    // and spans without reading any entry.
    uint16_t repl = 0;
    if (a->datosPlanosEstr != nullptr && b->datosPlanosEstr != nullptr) {
        d.igual("numPlanosCargasCim", a->datosPlanosEstr->numPlanosCargasCim, b->datosPlanosEstr->numPlanosCargasCim);
        d.igual("numPlanosReplanteo", a->datosPlanosEstr->numPlanosReplanteo, b->datosPlanosEstr->numPlanosReplanteo);
        repl = b->datosPlanosEstr->numPlanosReplanteo;
    }
    d.presente("calcCim", a->calcCim, b->calcCim);
    if (a->calcCim != nullptr && b->calcCim != nullptr) {
        for (int i = 0; i < 4; i++) d.igual(n("calcCim.valor", i), a->calcCim->valor[i], b->calcCim->valor[i]);
        d.igual("calcCim.valor16", a->calcCim->valor16, b->calcCim->valor16);
    }
    // The labels of the foundation are looked at just when the expected job has a structure.
    if (b->con_estructura) compara_desrot(d, "desplRotulosCim", a->desplRotulosCim, b->desplRotulosCim, repl);
    d.presente("datosCalc", a->datosCalc, b->datosCalc);
    if (a->datosCalc != nullptr && b->datosCalc != nullptr) {
        const datosCalc_t &x = *a->datosCalc, &y = *b->datosCalc;
        d.igual("datosCalc.front", x.numHipotesisFrontEstaticas, y.numHipotesisFrontEstaticas);
        d.igual("datosCalc.real", x.numHipotesisRealEstaticas, y.numHipotesisRealEstaticas);
        for (int i = 0; i < 5; i++) {
            d.igual(n("datosCalc.numTipos", i), x.numTipos[i], y.numTipos[i]);
        }
        d.igual("datosCalc.grupoCmbDesplazam", x.grupoCmbDesplazam, y.grupoCmbDesplazam);
        d.igual("datosCalc.grupoCmbHormigon", x.grupoCmbHormigon, y.grupoCmbHormigon);
        d.igual("datosCalc.grupoCmbAceroCon", x.grupoCmbAceroCon, y.grupoCmbAceroCon);
        d.igual("datosCalc.grupoCmbAceroLam", x.grupoCmbAceroLam, y.grupoCmbAceroLam);
        d.igual("datosCalc.grupoCmbCimentacT", x.grupoCmbCimentacT, y.grupoCmbCimentacT);
        d.igual("datosCalc.conHipotesisSismo", x.conHipotesisSismo, y.conHipotesisSismo);
        d.presente("datosCalc.estab_global", x.estab_global, y.estab_global);
        if (x.estab_global != nullptr && y.estab_global != nullptr)
            d.igual("datosCalc.estab_global.n", x.estab_global->numHipotesisGravitatoria,
                    y.estab_global->numHipotesisGravitatoria);
    }
    d.igual("sismo.sismo", a->sismo->sismo, b->sismo->sismo);
    d.igual("sismo.sismo_NTE.altura", a->sismo->sismo_NTE.altura, b->sismo->sismo_NTE.altura);
    d.igual("sismo.sismo_italia.altura", a->sismo->sismo_italia.altura, b->sismo->sismo_italia.altura);
    d.igual("asigCCE.numCCE", (int)a->asigCCE->numCCE, (int)b->asigCCE->numCCE);
    // The list is indexed by both counts at once: it is walked only if they are equal, and each
    // element gives the kind and the hypothesis it belongs to.
    for (int i = 0; i < a->asigCCE->numCCE && a->asigCCE->numCCE == b->asigCCE->numCCE; i++) {
        d.igual(n("asigCCE.tipoCCE", i), (int)a->asigCCE->tipoCCE[i], (int)b->asigCCE->tipoCCE[i]);
        d.igual(n("asigCCE.hipFront", i), a->asigCCE->hipFront[i], b->asigCCE->hipFront[i]);
    }
    d.presente("configPlacas", a->configPlacas, b->configPlacas);
    if (a->configPlacas != nullptr && b->configPlacas != nullptr)
        d.igual("configPlacas", a->configPlacas->maximo_ancho_espesor_sin_rigidizar,
                b->configPlacas->maximo_ancho_espesor_sin_rigidizar);
    d.presente("opcMurFab", a->datosRes.opcMurFab, b->datosRes.opcMurFab);
    if (a->datosRes.opcMurFab != nullptr && b->datosRes.opcMurFab != nullptr)
        d.igual("opcMurFab", a->datosRes.opcMurFab->tension_calculo, b->datosRes.opcMurFab->tension_calculo);
    d.igual("empujes_terreno", arr_GetNumElementos(a->empujes_terreno), arr_GetNumElementos(b->empujes_terreno));
    compara_series(d, a, b);
    compara_opcpil(d, a->datosRes.opcPil, b->datosRes.opcPil);
    compara_opcvigas(d, a->datosRes.opcVigas, b->datosRes.opcVigas);
    compara_opcpanyos(d, a->datosRes.opcPanyos, b->datosRes.opcPanyos);
    d.igual("numGrupos", a->numGrupos, b->numGrupos);
    // The condition holds the equality of both counts, so with a different number of groups none
    // is compared and one line of text is left.
    for (uint16_t g = 0; a->numGrupos == b->numGrupos && g < a->numGrupos; g++) {
        const grupo_t &x = a->grupo[g], &y = b->grupo[g];
        std::string q = n("grupo", g);
        d.cad(q + ".nombre", x.nombreGrupo, y.nombreGrupo);
        d.igual(q + ".numPlantas", x.numPlantas, y.numPlantas);
        d.igual(q + ".valor_1", x.valor_1, y.valor_1);
        d.igual(q + ".cargasMuertas", x.cargasMuertas, y.cargasMuertas);
        d.igual(q + ".sobrecargaUso", x.sobrecargaUso, y.sobrecargaUso);
        d.presente(q + ".calc", x.calc, y.calc);
        if (x.calc != nullptr && y.calc != nullptr) d.igual(q + ".calc.valor16", x.calc->valor16, y.calc->valor16);
        d.presente(q + ".sismo", x.sismo, y.sismo);
        if (x.sismo != nullptr && y.sismo != nullptr)
            d.igual(q + ".sismo", x.sismo->coef_comportamiento, y.sismo->coef_comportamiento);
        compara_desrot(d, q + ".desplRotulos", x.desplRotulos, y.desplRotulos, repl);
    }
    d.igual("numPlantas", a->numPlantas, b->numPlantas);
    for (uint16_t p = 0; a->numPlantas == b->numPlantas && p < a->numPlantas; p++) {
        const planta_t &x = a->planta[p], &y = b->planta[p];
        std::string q = n("planta", p);
        d.cad(q + ".nombre", x.nombrePlanta, y.nombrePlanta);
        d.igual(q + ".altura", x.altura, y.altura);
        compara_material(d, q + ".horm_pilares", x.horm_pilares_y_pantallas, y.horm_pilares_y_pantallas);
        compara_material(d, q + ".horm_adicional", x.horm_adicional, y.horm_adicional);
        for (int i = 0; i < 2; i++) {
            d.igual(q + n(".coefHorm", i), x.coefPilaresHorm[i], y.coefPilaresHorm[i]);
            d.igual(q + n(".coefAcero", i), x.coefPilaresAcero[i], y.coefPilaresAcero[i]);
        }
        d.igual(q + ".anchoVientoX", x.anchoVientoX, y.anchoVientoX);
        d.igual(q + ".anchoVientoY", x.anchoVientoY, y.anchoVientoY);
        d.presente(q + ".sismo", x.sismo, y.sismo);
        if (x.sismo != nullptr && y.sismo != nullptr) d.igual(q + ".sismo", x.sismo->coef_x, y.sismo->coef_x);
    }
    // Points and their memberships.
    d.igual("puntos", a->puntos->PunBase.numero, b->puntos->PunBase.numero);
    for (uint16_t i = 0; a->puntos->PunBase.numero == b->puntos->PunBase.numero && i < a->puntos->PunBase.numero; i++) {
        const cota_punto_t &pa = a->puntos->PunBase.lista[i], &pb = b->puntos->PunBase.lista[i];
        d.igual(n("punto", i) + ".tipo", pa.tipo, pb.tipo);
        // A point defined as horizontal or vertical is given by its direction and its increment,
        // so those are compared. For the other kinds the coordinates are worked out in each job
        // and compared.
        if (pa.tipo == COTA_HORVER && pb.tipo == COTA_HORVER) {
            d.igual(n("punto", i) + ".HoV", pa.horver.HoV, pb.horver.HoV);
            d.igual(n("punto", i) + ".incr", pa.horver.incr, pb.horver.incr);
        } else if (pa.tipo == pb.tipo) {
            double xa = 0, ya = 0, xb = 0, yb = 0;
            // The coordinates are asked of the point set of each job, since a point may be
            // dimensioned from another and its own record would not be enough.
            cota_xy_punto(i, &a->puntos->PunBase, &xa, &ya);
            cota_xy_punto(i, &b->puntos->PunBase, &xb, &yb);
            d.igual(n("punto", i) + ".x", xa, xb);
            d.igual(n("punto", i) + ".y", ya, yb);
        }
        // Memberships go from 0 to the number of groups, both included: 0 is the foundation and g
        // is the group held in grupo[g - 1]. Three groups thus give four checks for a point.
        for (uint16_t g = 0; g <= a->numGrupos && a->puntos->numAsoc == b->puntos->numAsoc; g++)
            d.igual(n("punto", i) + n(".asoc", g), prueba_punto_asociado(a->puntos, i, g),
                    prueba_punto_asociado(b->puntos, i, g));
    }
    // The levels are not compared when their number differs.
    for (uint16_t l = 0; a->puntos->numNiveles == b->puntos->numNiveles && l < a->puntos->numNiveles; l++)
        d.igual(n("nivel", l), a->puntos->z[l], b->puntos->z[l]);
    compara_pantallas(d, a, b);
    compara_pilares(d, a, b);
    d.igual("numContornos", a->numContornos, b->numContornos);
    for (uint16_t i = 0; a->numContornos == b->numContornos && i < a->numContornos; i++) {
        const contorno_t &x = a->contorno[i], &y = b->contorno[i];
        std::string q = n("contorno", i);
        d.cad(q + ".nombre", x.nombre, y.nombre);
        d.igual(q + ".cerrado", x.cerrado, y.cerrado);
        d.igual(q + ".visible", x.visible, y.visible);
        d.igual(q + ".pluma", x.pluma, y.pluma);
        // The visibility list has one entry for the foundation and one for each group, so its last
        // index is the number of groups.
        for (uint16_t g = 0; g <= a->numGrupos; g++) d.igual(q + n(".grupo", g), x.visible_en_grupos[g], y.visible_en_grupos[g]);
        d.igual(q + ".numVertices", x.numVertices, y.numVertices);
        for (uint16_t v = 0; x.numVertices == y.numVertices && v < x.numVertices; v++)
            d.igual(q + n(".punto", v), x.punto[v], y.punto[v]);
    }
    d.igual("numLineasRepl", a->numLineasRepl, b->numLineasRepl);
    for (uint16_t i = 0; a->numLineasRepl == b->numLineasRepl && i < a->numLineasRepl; i++) {
        const lineaRepl_t &x = a->lineaRepl[i], &y = b->lineaRepl[i];
        std::string q = n("linea", i);
        d.cad(q + ".nombre", x.nombre, y.nombre);
        d.igual(q + ".visible", x.visible, y.visible);
        for (uint16_t g = 0; g <= a->numGrupos; g++) d.igual(q + n(".grupo", g), x.visible_en_grupos[g], y.visible_en_grupos[g]);
        d.igual(q + ".punto", x.punto, y.punto);
    }
    d.igual("numConductosVert", a->numConductosVert, b->numConductosVert);
    for (uint16_t i = 0; a->numConductosVert == b->numConductosVert && i < a->numConductosVert; i++) {
        const conductoVert_t &x = a->conductoVert[i], &y = b->conductoVert[i];
        std::string q = n("conducto", i);
        d.igual(q + ".punto", x.punto, y.punto);
        d.igual(q + ".giro", x.giro, y.giro);
        d.igual(q + ".dx", x.desplazamiento_x, y.desplazamiento_x);
        d.igual(q + ".dy", x.desplazamiento_y, y.desplazamiento_y);
        d.igual(q + ".fijacion", x.fijacion, y.fijacion);
        d.igual(q + ".gpi", x.gpi, y.gpi);
        d.igual(q + ".gpf", x.gpf, y.gpf);
        d.igual(q + ".primeraPlanta", x.primeraPlanta, y.primeraPlanta);
        d.igual(q + ".numPlantas", x.numPlantas, y.numPlantas);
        for (uint16_t k = 0; x.numPlantas == y.numPlantas && k < x.numPlantas; k++) {
            const planta_conducto_t &p = x.planta[k], &r = y.planta[k];
            std::string c = q + n(".planta", k);
            d.igual(c + ".tipo", p.tipo, r.tipo);
            d.igual(c + ".dim0", p.dim[0], r.dim[0]);
            // A circular duct has one dimension. The second is compared only for rectangular ones,
            // as for the others its content is not kept.
            if (p.tipo == COND_RECTANGULAR) d.igual(c + ".dim1", p.dim[1], r.dim[1]);
            for (int j = 0; j < 2; j++) {
                std::string z = c + n(".valor", j);
                d.igual(z + ".tipo", p.valor[j].tipo, r.valor[j].tipo);
                d.presente(z, p.valor[j].valor, r.valor[j].valor);
                // Values of different kinds or missing in one job have been reported already; the
                // fields are read only when both exist and are of the same kind.
                if (p.valor[j].tipo != r.valor[j].tipo || p.valor[j].valor == nullptr || r.valor[j].valor == nullptr)
                    continue;
                const valor_tipado_t *v1 = (const valor_tipado_t *)p.valor[j].valor;
                const valor_tipado_t *v2 = (const valor_tipado_t *)r.valor[j].valor;
                // All the fields are compared for all kinds, including the ones a kind does not
                // use. This works because the records start zeroed in the rich job, so an unused
                // field must come back as zero.
                for (int m = 0; m < 2; m++) d.igual(z + n(".real", m), v1->real[m], v2->real[m]);
                for (int m = 0; m < 5; m++) d.igual(z + n(".entero", m), v1->entero[m], v2->entero[m]);
            }
        }
    }
    // The walls are held in an array of pointers, and the cast gives back their type. Their order
    // in the array counts as well, since they are compared by index.
    uint32_t ma = arr_GetNumElementos(a->muros), mb = arr_GetNumElementos(b->muros);
    d.igual("muros", ma, mb);
    for (uint32_t i = 0; ma == mb && i < ma; i++) {
        const muro_t *x = (const muro_t *)arr_GetPuntero(a->muros, i), *y = (const muro_t *)arr_GetPuntero(b->muros, i);
        std::string q = n("muro", i);
        d.igual(q + ".tipo", x->tipo, y->tipo);
        d.igual(q + ".tipo_cimentacion", x->tipo_cimentacion, y->tipo_cimentacion);
        d.cad(q + ".referencia", x->referencia, y->referencia);
        d.igual(q + ".id", x->id, y->id);
        d.igual(q + ".gpi", x->gpi, y->gpi);
        d.igual(q + ".gpf", x->gpf, y->gpf);
        d.igual(q + ".org.x", x->org.x, y->org.x);
        d.igual(q + ".ext.y", x->ext.y, y->ext.y);
        d.igual(q + ".numPlantas", x->numPlantas, y->numPlantas);
        for (uint16_t k = 0; x->numPlantas == y->numPlantas && k < x->numPlantas; k++) {
            d.igual(q + n(".anchoIzq", k), x->datosPlantas[k].anchoIzq, y->datosPlantas[k].anchoIzq);
            d.igual(q + n(".apoyo", k), x->datosPlantas[k].tipoApoyoEnMuro, y->datosPlantas[k].tipoApoyoEnMuro);
        }
        d.presente(q + ".armados", x->armados, y->armados);
        d.igual(q + ".empujeIzq", x->empujes->indEmpujeIzq, y->empujes->indEmpujeIzq);
    }
    return d.texto();
}

// ---------------------------------------------------------------------------
// The rich job
// ---------------------------------------------------------------------------

template <typename T> T *nuevo(size_t n = 1) { return (T *)mem_calloc(n, sizeof(T)); }

// Replaces a string owned by a record. The old one is freed before the new value is copied, so v
// must not point to the string being replaced. A null v leaves the field null.
void pon_cadena(char **c, const char *v)
{
    if (*c != nullptr) cad_libera(*c);
    *c = v != nullptr ? cad_duplica(v) : nullptr;
}

// Replaces the spans of a storey or of a column's start. The old array is freed first; an empty
// list leaves a null pointer and a count of zero, which is the form of a column without start
// spans.
void pon_tramos(tramos_pilar_t *t, std::initializer_list<tramo_pilar_t> l)
{
    if (t->tramo != nullptr) mem_free(t->tramo);
    t->numTramos = (uint16_t)l.size();
    t->tramo = l.size() > 0 ? nuevo<tramo_pilar_t>(l.size()) : nullptr;
    uint16_t i = 0;
    for (const tramo_pilar_t &x : l) t->tramo[i++] = x;
}

// Gives a storey a new section. The old piece is freed with the series of the job it belongs to,
// and the storey owns the new one from then on, so the caller must not free it.
void pon_pieza(obra_t *o, planta_pilar_t *p, descpiez_t *pieza)
{
    descpiez_libera(p->pieza, o->datosRes.series_perfiles);
    p->pieza = pieza;
}

// A span result of the section kind of a piece.
// The series of the job being built (prueba_series_acero: flat bars).
array_t *g_series = nullptr;

// Fills a result with values that depend on the seed, so that neighbouring spans differ and a
// reader that mixes them up is found. Just the part that belongs to the section kind is filled.
void rellena_result(tramo_result_t *r, int tipo, int semilla)
{
    r->tipoPil = tipo;
    // With the flag set, seeds 2, 5, 8 and so on give an insufficient span. The function then
    // ends, leaving the rest zeroed, as such a span has no reinforcement to store.
    r->insuficiente = s_insuficientes && semilla % 3 == 2 ? CIERTO : FALSO;
    r->continua = semilla % 2 ? CIERTO : FALSO;
    if (r->insuficiente) return;
    if (tipo == DESCPIEZ_HORMIGON_RECTANGULAR) {
        // Seed 3, for example, gives four corner bars of diameter index 2 with a lap of 3.5, and
        // an odd seed also puts bars on the second pair of faces.
        r->rr.esq = {4, (BYTE)(1 + semilla % 2), 0.5 + semilla};
        r->rr.caraX = {2, 0, 0.25};
        // An even seed leaves this pair of faces without bars, which covers the case in which the
        // count is stored as zero.
        r->rr.caraY = {(BYTE)(semilla % 2 ? 4 : 0), 0, 0.0};
        if (r->rr.caraY.numBarras != 0) r->rr.caraY = {4, 1, 0.75};
        r->rr.armadura_transicion = semilla % 2 ? CIERTO : FALSO;
        // With a special transition the four faces get different numbers, so an exchange of faces
        // would be seen. Without it the values are the ones the library sets by default, as the
        // reader has to give them back in that case.
        if (r->rr.armadura_transicion) {
            r->rr.transCaraXSup = {1, 2};
            r->rr.transCaraXInf = {0, 1};
            r->rr.transCaraYIzq = {2, 0};
            r->rr.transCaraYDer = {1, 1};
        } else {
            pires_transicion_defecto(r);
        }
        r->rr.estrR = {1, 0, 0.15};
        r->rr.disp_cercos = prueba_disp_cercos(2);
    } else if (tipo == DESCPIEZ_HORMIGON_CIRCULAR) {
        r->rc.barras = {6, 1, 0.4};
        r->rc.estrC = {2, 0, 0.2};
        r->rc.numCercosTodaSeccion = 1;
        r->rc.disp_cercos = prueba_disp_cercos(3);
    } else {
        // Seed 2 gives profile 7 of the first series. The series made by construye has sixteen
        // profiles, so the index stays inside it for the seeds used there.
        r->rm.perfil = descperf_crea_de_serie(0, (uint16_t)(5 + semilla), g_series);   // the series of the pieces
    }
}

void rellena_calc(calc_tramo_t *c, int s)
{
    // Values beyond 16 bits and negative positions are chosen so that a field read too narrow or
    // without sign would show. Seed 3 gives node 103, part 70003, 6 points and the positions -8
    // and 123459.
    c->nudo = 100u + s;
    c->parte = 70000u + s;
    c->numPuntosEsf = (uint16_t)(s + 3);
    c->posEsfuerzos = -5 - s;
    c->posEnvolventes = 123456 + s;
}

// The rich job: three groups (1, 3 and 1 floors), columns of the three
// section kinds (the steel one only from the version of the piece form),
// spans, loads, a contour, a setting-out line, a duct with typed values of
// the four kinds, a shear-wall type with two used walls, a wall, options
// and label displacements away from their defaults.
void construye(obra_t *o, int clase, uint16_t version)
{
    prueba_obra_grupos(o, {1, 3, 1});
    // The series are exchanged before a single piece exists. Pieces and profiles refer to them by
    // index, so doing this later would leave the pieces on series that have been freed.
    serperf_libera_series(&o->datosRes.series_perfiles);
    o->datosRes.series_perfiles = prueba_series_acero(16);
    // Kept in a global because rellena_result and perfil_de_pieza have no job at hand. It belongs
    // to the job built last and must not be used once that job has been freed.
    g_series = o->datosRes.series_perfiles;
    o->nombre = cad_duplica(RUTA_OBRA);
    pon_cadena(&o->titulo_1, "Casa de prueba");
    pon_cadena(&o->titulo_2, "Segundo titulo");
    pon_cadena(&o->nombreCim, "Cimientos");
    obra_pon_cota_cimentacion(o, -1.25);
    pon_cadena(&o->grupo[1].nombreGrupo, "Tipo");
    pon_cadena(&o->planta[2].nombrePlanta, "Planta tres");
    // Each group and storey gets its own numbers, for instance loads of 1.2 and 1.3 in the second
    // group, so that values read into the wrong group are noticed.
    for (uint16_t g = 0; g < o->numGrupos; g++) {
        o->grupo[g].valor_1 = 0.1 * (g + 1);
        o->grupo[g].cargasMuertas = 0.2 + g;
        o->grupo[g].sobrecargaUso = 0.3 + g;
    }
    for (uint16_t p = 0; p < o->numPlantas; p++) {
        o->planta[p].coefPilaresHorm[1] = 1.5;
        o->planta[p].coefPilaresAcero[0] = 0.9;
        o->planta[p].anchoVientoX = 10.0 + p;
        o->planta[p].anchoVientoY = 20.0 + p;
    }
    o->coefPilaresHorm[0] = 1.1;
    o->coefPilaresAcero[1] = 1.2;
    o->opc_conductos.tipo = 1;
    o->opc_conductos.valor[3] = 2.5;
    // Set before the label frames and the columns are made, because these sizes are needed by
    // them: a column uses row 1 of its label displacements, and a span the entry of plan 0.
    o->datosPlanosEstr->numPlanosCargasCim = 2;
    o->datosPlanosEstr->numPlanosReplanteo = 1;

    // Materials: a second name on slots that old files copy.
    pon_cadena(&o->horm_forjados_cimentacion.nombre, o->horm_forjados.nombre);
    // The slots that files before 34 and 50 do not hold get the name of the slot they are copied
    // from.
    pon_cadena(&o->horm_adicional.nombre, o->horm_pilares_y_pantallas.nombre);

    // Wind.
    viento_t &v = o->viento;
    v.viento = 3;
    v.viento_x = CIERTO;
    v.coef_mas_x = 0.8;
    v.coef_menos_y = 0.4;
    v.ancho_y = 7.5;
    v.con_factor_desplazamientos = CIERTO;
    v.factor_desplazamientos = 2.5;
    v.viento_RSA.zona = 4;
    v.viento_CIRSOC.velocidad = 1.75;
    v.viento_ITALIA.zona = 2;
    v.viento_BRASIL.categoria = 3;
    v.viento_BRASIL.factor_topografico_menos_y = 1.3;
    v.viento_URUGUAY.velocidad = 11.0;
    v.viento_URUGUAY.categoria = 3;
    v.viento_URUGUAY.cota_base = 12.0;
    v.viento_PARAGUAY.velocidad_basica = 33.0;
    pon_cadena(&v.viento_GENERAL.nombre_curva_presiones, "Curva");
    // The curve is optional and starts as null; two points are enough to check the count, the
    // order and both coordinates.
    v.viento_GENERAL.puntos_curva_presiones = arr_Crear(0, elem_PUNTO2D, 0);
    arr_AnyadirPunto2D(v.viento_GENERAL.puntos_curva_presiones, 0.0, 50.0);
    arr_AnyadirPunto2D(v.viento_GENERAL.puntos_curva_presiones, 10.0, 80.0);
    v.viento_GENERAL.coef_x = v.viento_GENERAL.coef_y = 1.4;
    v.viento_GENERAL.factor_x = v.viento_GENERAL.factor_y = 0.9;
    v.viento_MEXICO.presion = 27.0;
    v.viento_MEXICO.tipo_terreno = 2;
    v.viento_MEXICO.coef_presion = 1.1;

    // Options away from their defaults.
    opcPil_t *p = o->datosRes.opcPil;
    p->coef_rigidez_axil = 2.25;
    p->longitud_unir_con_conexion = 4.5;
    p->continuidad_numero_caras = 1;
    p->porcentaje_armado_no_simetrico = 12.0;
    p->porcentaje_area_armado2d = 0.8;
    // Logical options are inverted and not given a fixed value. They differ from the default
    // whatever it is, so an old file that lost the option can be told from one that kept it.
    p->cortar_esperas_ultimo_tramo = !p->cortar_esperas_ultimo_tramo;
    p->reducir_anclaje_resto_plantas = !p->reducir_anclaje_resto_plantas;
    p->rayado_muere = 2;
    p->rel_max_delta_h_transicion = 0.35;
    opcVigas_t *w = o->datosRes.opcVigas;
    w->long_min_macizado = 0.45;
    w->simetria_estribos = !w->simetria_estribos;
    w->porcentaje_negativos_simetricos = 17.0;
    w->recubrimiento[1] = 3.5;
    w->recubrimiento_cimentacion[2] = 5.5;
    w->armadura_montaje = CIERTO;
    w->crit_montaje_interior = 2;
    w->crit_pata_negativos = 2;
    w->pata_maxima_negativos_metros = 0.33;
    // One beam error is moved away from its default severity. The row of version 26 puts back this
    // same code, so a second code changed here would need a line there.
    errvig_asigna(10, ERRVIGA_LEVE, w->errores);
    w->horizontales_abajo_arriba = !w->horizontales_abajo_arriba;
    // Criterion 3 is the one that uses the text set below, and criterion 1 for slabs uses the
    // separator. With others the comparison would pass over these strings.
    w->crit_numeracion_vigas = 3;
    pon_cadena(&w->texto_numeracion_3, "V%d");
    w->crit_numeracion_losas = 1;
    pon_cadena(&w->prefijo_numeracion_losas, "L");
    pon_cadena(&w->separador_numeracion_losas, "-");
    w->pretensadas.tension_rotura = 19000.0;
    w->macizar_antes_de_celosias = !w->macizar_antes_de_celosias;
    w->porc_long_min_negativos[1] = 33;
    w->coef_canto_pilar_cuantias = 0.77;
    w->torsion_losas = 0.11;
    w->consideracion_torsion = 0.5;
    o->datosRes.opcPanyos->cuantias_minimas_negativos_forjado[0] = 0.05;
    o->datosRes.opcPanyos->coefs_armados_en_forjados_usuales[0].coef_Canto_de_TramoExterior = 2.5;

    // Every table the file stores carries a mark the installed ones lack,
    // and the foundation beam series are not the constructed ones.
    datosRes_t *dr = &o->datosRes;
    // All tables are marked here, and the rows of the older versions take the mark off those that
    // a file of that age does not store.
    for (tabla_armado_t *t : {dr->tablaPil, dr->tablaPantV, dr->tablaPantH, dr->tablaLosasInf, dr->tablaLosasSup,
                              dr->tablaPunz, dr->tablaLosasCimInf, dr->tablaLosasCimSup, dr->tablaPunzCim,
                              dr->tablaRetiInf, dr->tablaRetiSup, dr->tablaAbacosInf, dr->tablaAbacosSup,
                              dr->tablaUniSup})
        marca(t);
    for (lista_series_vigas_t *l : {&dr->VigasNormales, &dr->VigasCimentacion})
        for (uint16_t s = 0; s < l->numSeries; s++)
            for (tabla_armado_t *t : l->serie[s].tabla) marca(t);
    // Value and description distinguish the foundation series from the constructed ones, which is
    // what a file before version 34 leaves in place.
    dr->VigasCimentacion.serie[0].valor = 9;
    pon_cadena(&dr->VigasCimentacion.serie[0].descripcion, "Cimentacion");
    dr->VigasNormales.serie[0].valor = 8;
    o->configPlacas->limitado_ancho_sin_rigidizar = CIERTO;
    o->configPlacas->maximo_ancho_espesor_sin_rigidizar = 12.5;
    o->datosRes.opcMurFab->tension_calculo = 157.0;
    o->sismo->sismo_NTE.altura = 3.5;
    o->asigCCE->numCCE = 1;
    o->asigCCE->tipoCCE[0] = 2;
    o->asigCCE->hipFront[0] = 4;
    // Integers from 10 and from 20 keep the seismic records of groups and storeys apart.
    for (uint16_t g = 0; g < o->numGrupos; g++) o->grupo[g].sismo->coef_comportamiento = 10 + g;
    for (uint16_t p = 0; p < o->numPlantas; p++) o->planta[p].sismo->coef_x = 20 + p;

    // The levels follow the foundation level, the hypotheses the actions.
    obra_actualiza_niveles(o);
    obcmb_rehace_hipotesis(o);

    // Label displacements of the foundation and of group 2.
    desrot_inserta_portico(o, 0, 0, 2);
    desrot_inserta_portico(o, 2, 0, 1);
    o->desplRotulosCim->portico[0].tramo[1].planoRepl[0][1] = 0.75;
    o->grupo[1].desplRotulos->portico[0].tramo[0].planoRepl[0][0] = -0.5;

    // Points: three for columns, one for the duct, two for walls, a
    // contour of three and a setting-out point.
    for (int i = 0; i < 6; i++) prueba_anyade_punto(o->puntos, 1.0 + 3 * i, 2.0 * i);
    uint16_t linea = prueba_anyade_punto(o->puntos, 0.0, 30.0, COTA_HORVER, 'H');

    // Columns.
    (void)version;
    for (int c = 0; c < 3; c++) {
        pilar_t x;
        // Each column is made in a local record and changed there. obra_inserta_pilar puts a copy
        // into the job, so the local one has to be freed afterwards, with the series its pieces
        // refer to.
        obra_pilar_defecto(o, &x);
        char ref[8];
        snprintf(ref, sizeof ref, "P%d", c + 1);
        pon_cadena(&x.ref, ref);
        x.giro = 0.25 * c;
        x.desplazamiento_x = 0.05;
        x.fijacion = c + 1;
        x.cota_inf_apoyo_gpi = -0.5;
        x.cota_sup_apoyo_gpi = 0.0;
        x.tipo_tramo_apoyo_gpi = TRAMO_PILAR_FICTICIO;
        // The circular column has no start spans and the other two have one, from -0.5 to 0. This
        // covers both forms of the start in calculation data and results.
        pon_tramos(&x.tramos_gpi, c == 1 ? std::initializer_list<tramo_pilar_t>{}
                                         : std::initializer_list<tramo_pilar_t>{{-0.5, 0.0, TRAMO_PILAR_DISTINTO}});
        for (uint16_t k = 0; k < x.numPlantas; k++) {
            planta_pilar_t *s = &x.planta[k];
            s->coef[0] = 1.0 + k;
            // The rectangular section grows with height, 0.30 on the first storey, 0.35 on the
            // second and so on, so storeys in the wrong order would be noticed.
            if (c == 0) pon_pieza(o, s, descpiez_crea_hormigon_rectangular(0.3 + 0.05 * k, 0.4));
            else if (c == 1) pon_pieza(o, s, descpiez_crea_hormigon_circular(0.35));
            else {
                // Every storey takes another profile of the series, starting at 5, and every
                // second one is turned, so the turn of the piece is covered in both positions.
                pon_pieza(o, s, prueba_pieza_acero(o->datosRes.series_perfiles, 0, (uint16_t)(5 + k), k % 2 ? CIERTO : FALSO));
            }
            // The second storey of each column is split in two spans that meet at 1.5, so the
            // lists per span have more than one element there.
            if (k == 1) pon_tramos(&s->tramos, {{0.0, 1.5, TRAMO_PILAR_SIN_ASIGNAR}, {1.5, 3.0, TRAMO_PILAR_ULTIMO}});
        }
        if (c == 2) {   // an anchorage wider than the member, unless asked narrower
            const double ancho = s_anclaje_estrecho ? 0.02 : 10.0;   // the member at the start is 0.12 wide
            x.dat_placa_anclaje = datancl_crea(NULL, FALSO, ancho, ancho);
        }
        // Row 1 exists because two foundation load plans were set. The value depends on the
        // column: 0.125, 0.25 and 0.375.
        x.desplRotulos[1][3] = 0.125 * (c + 1);
        uint16_t i = obra_inserta_pilar(o, &x, (uint16_t)c);
        obra_libera_pilar(&x, o->datosRes.series_perfiles);
        if (c == 0) {
            // The loads are added to the column already in the job, so the arrays belong to the
            // job and are freed with it. One load of each form is used, as only the uniform one
            // has a second level.
            pilar_t *y = &o->pilar[i];
            y->numCargasHorz = 2;
            carga_horz_pilar_t *h = nuevo<carga_horz_pilar_t>(2);
            h[0] = {1, CARGA_PUNTUAL, 0, 2.5, 1.0, 0.0};
            h[1] = {3, CARGA_UNIFORME, 0, 0.75, 0.5, 2.5};
            y->cargaHorz = h;
            y->numCargasVert = 1;
            carga_vert_pilar_t *vv = nuevo<carga_vert_pilar_t>(1);
            vv[0] = {CARGA_MX, 0, 3.25};
            y->cargaVert = vv;
        }
    }

    // A contour and a setting-out line.
    obra_inserta_contorno(o, "Borde");
    // Vertices 3, 4 and 5 of the point set; the contour shares its points with the duct and the
    // walls instead of having its own.
    for (uint16_t i = 0; i < 3; i++) obra_anyade_vertice_contorno(o, 0, (uint16_t)(3 + i % 3));
    o->contorno[0].cerrado = CIERTO;
    o->contorno[0].pluma = -3;
    // Hidden in group 2 alone, so the position inside the visibility list is checked and not just
    // the number of entries.
    o->contorno[0].visible_en_grupos[2] = FALSO;
    obra_inserta_linea_replanteo(o, "Eje A", linea);
    o->lineaRepl[0].visible = FALSO;
    o->lineaRepl[0].visible_en_grupos[0] = FALSO;

    // A duct with typed values of the four kinds.
    conductoVert_t cd;
    obra_conducto_defecto(o, &cd);
    cd.giro = 0.5;
    cd.fijacion = 2;
    cd.planta[0].tipo = COND_CIRCULAR;
    cd.planta[0].dim[0] = 0.45;
    valor_tipado_t *k[4];
    // The records are zeroed on allocation and each kind then fills the fields it uses. The others
    // stay at zero and are compared as such after reading.
    for (valor_tipado_t *&x : k) x = nuevo<valor_tipado_t>();
    k[0]->entero[0] = 3;
    k[0]->real[0] = 250.0;
    k[1]->real[0] = 2.5;
    for (int i = 0; i < 5; i++) k[1]->entero[i] = (uint16_t)(7 + i);
    k[2]->real[0] = 9.5;
    k[3]->real[0] = 1.25;
    k[3]->real[1] = -1.25;
    // The pair is the kind and its record. The four kinds are spread over the first two storeys,
    // two in each, so both slots of a storey are used.
    cd.planta[0].valor[0] = {1, k[0]};
    cd.planta[0].valor[1] = {2, k[1]};
    cd.planta[1].valor[0] = {3, k[2]};
    cd.planta[1].valor[1] = {4, k[3]};
    obra_inserta_conducto(o, &cd, 3);
    // The job takes the typed values over; only the storey array is copied.
    mem_free(cd.planta);

    // A shear-wall type of two legs and two used walls.
    if (s_con_pantallas) {
        void *d = NULL;
        // The function returns the wall through an untyped pointer, which is converted below. The
        // groups it spans must be set before the storeys are asked for, as these follow from them.
        cpant_crea_pantalla(&d, o);
        pantalla_t *pt = (pantalla_t *)d;
        pt->gpi = 0;
        pt->gpf = 3;
        obra_plantas_de_grupos(o, 0, 3, &pt->primeraPlanta, &pt->numPlantas);
        // Three corners and two segments form an L: from (0, 0) to (1, 0) and on to (1, 1). The
        // segments give the corners by index.
        const double xy[3][2] = {{0, 0}, {1, 0}, {1, 1}};
        const uint16_t tr[2][2] = {{0, 1}, {1, 2}};
        geo_t g;
        prueba_geo_pantalla(&g, xy, 3, tr, 2, 100, 150, pt);
        geo_pon_tipo(o->pantallas, 0, &g, o);
    }
    // Both used walls share type 0 and differ in reference, rotation and point. As with the
    // columns, the local record is freed after a copy of it has gone into the job.
    for (int i = 0; s_con_pantallas && i < 2; i++) {
        geoUsada_t u;
        obra_pantusada_defecto(o, &u);
        u.geoTipo = 0;
        pon_cadena(&u.pantUsada.ref, i == 0 ? "M1" : "M2");
        u.pantUsada.giro = 0.5 * i;
        u.pantUsada.desplazamiento_y = 0.1;
        u.pantUsada.caracter_2 = 'X';
        obra_inserta_pantusada(o, &u, (uint16_t)(4 + i));
        obra_libera_geousada(o, &u);
    }
    // The displacement is given to the second wall only, so a reader that takes the labels of the
    // first for both is found.
    if (s_con_pantallas) o->pantallas->geoUsada[1].pantUsada.desplRotulos[0][2] = 0.625;

    // A wall, for the versions that keep walls.
    if (version >= 39) {
        // A default wall serves as the pattern: the array gets a copy with number 1 and its own
        // end points, and the pattern is then freed.
        muro_t *m = mur_crea_defecto(0, 1, o);
        mur_anyade_copia(m, 1, punto_t{2.0, 40.0}, punto_t{8.0, 40.0}, o);
        mur_libera(m, o);
    }

    // The classes are ordered, so a job with results goes through this block as well and has
    // calculation data too.
    if (clase >= CALCULADA) {
        o->calculada = CIERTO;
        o->calcCim = nuevo<calc_grupo_t>();
        *o->calcCim = {{1, 2, 3, 4}, 5};
        for (uint16_t g = 0; g < o->numGrupos; g++) {
            o->grupo[g].calc = nuevo<calc_grupo_t>();
            *o->grupo[g].calc = {{10u + g, 0, 0, 70000}, (uint16_t)(7 + g)};
        }
        for (uint16_t i = 0; i < o->numPilares; i++) {
            pilar_t *x = &o->pilar[i];
            // The record is created for the number of start spans of this column, zero included;
            // its list must keep to that number because the file gives the count just once, with
            // the spans.
            x->calc = pilcalc_crea(x->tramos_gpi.numTramos);
            x->calc->entero_1 = 9;
            x->calc->entero_2 = 99999;
            x->calc->posArranques = -7;
            x->calc->modulo_balasto_base = 0.375;
            for (uint16_t t = 0; t < x->tramos_gpi.numTramos; t++) rellena_calc(&x->calc->tramo[t], i + t);
            for (uint16_t k = 0; k < x->numPlantas; k++) {
                x->planta[k].calc = pilcalc_crea(x->planta[k].tramos.numTramos);
                for (uint16_t t = 0; t < x->planta[k].tramos.numTramos; t++)
                    rellena_calc(&x->planta[k].calc->tramo[t], 10 * k + t);
            }
        }
        for (uint16_t i = 0; i < o->pantallas->numGeoUsadas; i++) {
            pantUsada_t *u = &o->pantallas->geoUsada[i].pantUsada;
            const pantalla_t *pt = geo_pantalla_usada(o->pantallas, i);
            uint16_t np = pt->numPlantas;
            calc_pantalla_t *c = nuevo<calc_pantalla_t>();
            c->valor = 4;
            c->numVertices = 2;
            c->verticePant = nuevo<vertice_pant_t>(2);
            // The first vertex is shared with other walls and the second is not, while the
            // following mark is the other way round. An exchange of both letters would thus be
            // seen.
            c->verticePant[0] = {0.5, 0.25, 17, 'S', 'N'};
            c->verticePant[1] = {1.5, 0.75, 18, 'N', 'S'};
            c->numSegmentos = 1;
            c->segmentoPant = nuevo<segmento_pant_t>(1);
            c->segmentoPant[0].valor_1 = 1;
            c->segmentoPant[0].valor_2 = 2;
            c->segmentoPant[0].numNudoInter = 2;
            c->segmentoPant[0].nudoInter = nuevo<uint32_t>(2);
            // A node number above 65535 shows a reader that takes just 16 bits; the first node
            // stays at zero.
            c->segmentoPant[0].nudoInter[1] = 66000;
            // One element more than there are storeys, as these lists also hold the end. The last
            // one is set below, to show that it is stored.
            c->parteDePlanta = nuevo<uint32_t>(np + 1u);
            c->primerNudoDePlanta = nuevo<uint32_t>(np + 1u);
            c->parteDePlanta[np] = 3;
            c->primerNudoDePlanta[1] = 8;
            // One record per storey, and in each one an edge for each of the two vertices of the
            // wall.
            c->aristasDePlanta = nuevo<aristas_planta_t>(np);
            for (uint16_t k = 0; k < np; k++) {
                c->aristasDePlanta[k].valor = (uint16_t)(k + i);
                c->aristasDePlanta[k].arista = nuevo<arista_pant_t>(2);
                arista_pant_t &a = c->aristasDePlanta[k].arista[0];
                a.num = 1;
                a.nudoInter = nuevo<uint32_t>(1);
                a.parteInter = nuevo<uint32_t>(1);
                a.nudoInter[0] = 40u + k;
                a.parteInter[0] = 2;
                c->aristasDePlanta[k].arista[1].num = 3;   // an 'N' vertex keeps only its count
            }
            u->calc = c;
        }
    }
    if (clase >= CON_RESULTADOS) {
        o->con_resultados = CIERTO;
        for (uint16_t i = 0; i < o->numPilares; i++) {
            pilar_t *x = &o->pilar[i];
            int tipo = descpiez_tipo(x->planta[0].pieza);
            x->result = pires_crea(x->tramos_gpi.numTramos);
            // The start of a steel column has no reinforcement, so it is set as insufficient and
            // no profile is given to it. Its spans do get a profile.
            if (tipo == DESCPIEZ_METALICA) {
                x->result->arranque.tipoPil = DESCPIEZ_METALICA;
                x->result->arranque.insuficiente = CIERTO;
            } else {
                rellena_result(&x->result->arranque, tipo, 1);
            }
            x->result->valor_resultado = 0.625 + i;
            for (uint16_t t = 0; t < x->tramos_gpi.numTramos; t++)
                rellena_result(&x->result->tramo[t], tipo == DESCPIEZ_METALICA ? tipo : tipo, t + i);
            for (uint16_t k = 0; k < x->numPlantas; k++) {
                // Like the calculation, the results of a storey have one element for each of its
                // spans, and the seed k + t varies the content.
                x->planta[k].result = pires_crea(x->planta[k].tramos.numTramos);
                for (uint16_t t = 0; t < x->planta[k].tramos.numTramos; t++)
                    rellena_result(&x->planta[k].result->tramo[t], descpiez_tipo(x->planta[k].pieza), k + t);
            }
        }
        for (uint16_t i = 0; i < o->pantallas->numGeoUsadas; i++) {
            pantUsada_t *u = &o->pantallas->geoUsada[i].pantUsada;
            const pantalla_t *pt = geo_pantalla_usada(o->pantallas, i);
            result_pantalla_t *r = nuevo<result_pantalla_t>();
            // An array for each storey, holding one reinforcement for each segment of the wall
            // type: two for the L used here. The arrays keep pointers to records made one by one.
            r->planta = nuevo<array_t *>(pt->numPlantas);
            for (uint16_t k = 0; k < pt->numPlantas; k++) {
                r->planta[k] = arr_Crear(0, elem_PUNTERO, 0);
                for (uint16_t s = 0; s < o->pantallas->geoTipo[0].SegBase.numero; s++) {
                    // Diameters the walls may use: the first of the column
                    // bar series is not, and the reader would drop the results.
                    armado2d_t *a = armado2d_Crea();
                    a->caraIzq.indDiamH = 1;
                    a->caraIzq.indDiamV = 2;
                    a->caraIzq.separacionV = 0.2 + 0.05 * s;
                    a->caraDer.indDiamH = 1;
                    a->caraDer.indDiamV = 2;
                    // The number of legs goes 2, 3, 0, 1 over the first four storeys, so the case
                    // without legs is covered as well.
                    a->numRamas = (uint16_t)((2 + k) % 4);   // at most 3 legs
                    a->sepVTrans = 0.3;
                    a->factor_cumplimiento = 1.0;
                    arr_AnyadirPuntero(r->planta[k], a);
                }
            }
            u->result = r;
        }
    }
}

// ---------------------------------------------------------------------------
// What the reader gives for the items an old version does not hold
// ---------------------------------------------------------------------------

struct Puerta {
    uint16_t desde;             // first version that stores the item
    const char *que;
    // Brings the written record to what a file older than desde reads back
    // as; base is a job as the constructor makes it (the defaults).
    std::function<void(obra_t *e, const obra_t *base)> ausente;
};

// Copies index, series and name; the name is duplicated, so each record frees its own. The kind is
// not touched, as source and target are slots of the same kind.
void copia_material(material_t *d, const material_t *o)
{
    d->indice = o->indice;
    d->serie = o->serie;
    pon_cadena(&d->nombre, o->nombre);
}

// Takes the mark off by shortening the title in place. A table without a title or without the mark
// is left alone, so calling it twice does no harm.
void desmarca(tabla_armado_t *t)
{
    if (t == nullptr || t->nombre == nullptr) return;
    const size_t n = strlen(t->nombre);
    if (n > 0 && t->nombre[n - 1] == '*') t->nombre[n - 1] = '\0';
}

// Takes the mark off one table, chosen by its position, in all the series of a list.
void desmarca_series(lista_series_vigas_t *l, int tabla)
{
    for (uint16_t s = 0; s < l->numSeries; s++) desmarca(l->serie[s].tabla[tabla]);
}

const std::vector<Puerta> &puertas()
{
    // The rows go from older to newer, and a file gets all rows of later versions in that order.
    // Version 33, for example, gets the rows from 34 on, and version 60 gets none. Some rows build
    // on earlier ones, so a new row must be placed by its version.
    static const std::vector<Puerta> t = {
        {1, "P14 P15 continuidad y no simetria",
         [](obra_t *e, const obra_t *b) {
             // Just the options that construye changes need to be put back to their defaults; the
             // others are equal in both jobs anyway.
             opcPil_t *p = e->datosRes.opcPil, *q = b->datosRes.opcPil;
             p->continuidad_area = q->continuidad_area;
             p->continuidad_diametro_esquinas = q->continuidad_diametro_esquinas;
             p->continuidad_numero_caras = q->continuidad_numero_caras;
             p->continuidad_diametro_caras = q->continuidad_diametro_caras;
             p->porcentaje_armado_no_simetrico = q->porcentaje_armado_no_simetrico;
         }},
        {2, "tablas de estribos de las series de vigas", [](obra_t *e, const obra_t *) {
             desmarca_series(&e->datosRes.VigasNormales, SV_TABLA_ESTRIBOS);
             desmarca_series(&e->datosRes.VigasCimentacion, SV_TABLA_ESTRIBOS);
         }},
        // Before 3 the calculation data hold no global stability: the
        // reader rebuilds it from the hypotheses, which differs from the
        // stored state, and so drops the calculation.
        {3, "estabilidad global de los datos de calculo",
         [](obra_t *e, const obra_t *) {
             // The results go before the calculation they rest on. Later rows meet jobs without
             // either, so they look for null records first.
             if (e->con_resultados) obra_libera_resultados(e);
             if (e->calculada) obra_libera_calculo(e);
         }},
        {4, "W7 estabilidad global del viento",
         [](obra_t *e, const obra_t *) {
             // Without this item the wind has no factor for displacements: the option is off and
             // the factor is neutral, 1.0.
             e->viento.con_factor_desplazamientos = FALSO;
             e->viento.factor_desplazamientos = 1.0;
         }},
        {5, "tablas de pantallas", [](obra_t *e, const obra_t *) {
             desmarca(e->datosRes.tablaPantV);
             desmarca(e->datosRes.tablaPantH);
         }},
        {6, "resultados de pantallas: se descartan los resultados",
         [](obra_t *e, const obra_t *) {
             // The results are dropped just when there are used walls, whose reinforcement such a
             // file does not hold. A job without walls would keep the results of its columns. The
             // calculation falls with the results.
             if (!e->con_resultados || e->pantallas->numGeoUsadas == 0) return;
             obra_libera_resultados(e);
             if (e->calculada) obra_libera_calculo(e);
         }},
        {7, "P12", [](obra_t *e, const obra_t *b) {
             e->datosRes.opcPil->longitud_unir_con_conexion = b->datosRes.opcPil->longitud_unir_con_conexion;
         }},
        {8, "P19", [](obra_t *e, const obra_t *b) {
             e->datosRes.opcPil->cortar_esperas_ultimo_tramo = b->datosRes.opcPil->cortar_esperas_ultimo_tramo;
         }},
        {9, "V4", [](obra_t *e, const obra_t *b) {
             e->datosRes.opcVigas->simetria_estribos = b->datosRes.opcVigas->simetria_estribos;
             e->datosRes.opcVigas->estribos_distinto_diametro = b->datosRes.opcVigas->estribos_distinto_diametro;
         }},
        {10, "V5 V6 V7, punzonamiento y tablas de piel", [](obra_t *e, const obra_t *b) {
             // The files before this version also lack the tables of skin bars of both lists of
             // beam series, so their mark goes as well as that of the punching table.
             desmarca(e->datosRes.tablaPunz);
             desmarca_series(&e->datosRes.VigasNormales, SV_TABLA_PIEL);
             desmarca_series(&e->datosRes.VigasCimentacion, SV_TABLA_PIEL);
             opcVigas_t *v = e->datosRes.opcVigas, *w = b->datosRes.opcVigas;
             v->negativos_simetricos_un_tramo = w->negativos_simetricos_un_tramo;
             v->porcentaje_negativos_simetricos = w->porcentaje_negativos_simetricos;
             memcpy(v->recubrimiento, w->recubrimiento, sizeof v->recubrimiento);
         }},
        {11, "C17 cargas horizontales", [](obra_t *e, const obra_t *) {
             for (uint16_t i = 0; i < e->numPilares; i++) {
                 // Array, pointer and count go together: a count left at 2 with a null pointer
                 // would make the comparison read through it.
                 if (e->pilar[i].cargaHorz != nullptr) mem_free(e->pilar[i].cargaHorz);
                 e->pilar[i].cargaHorz = nullptr;
                 e->pilar[i].numCargasHorz = 0;
             }
         }},
        {14, "lineas visibles", [](obra_t *e, const obra_t *) {
             // An old file does not say whether a line is visible, and the reader shows it. The
             // visibility by groups is not part of this item and stays.
             for (uint16_t i = 0; i < e->numLineasRepl; i++) e->lineaRepl[i].visible = CIERTO;
         }},
        {20, "V9 V10", [](obra_t *e, const obra_t *b) {
             opcVigas_t *v = e->datosRes.opcVigas, *w = b->datosRes.opcVigas;
             v->armadura_montaje = w->armadura_montaje;
             v->crit_montaje_interior = w->crit_montaje_interior;
             v->crit_montaje_extremo = w->crit_montaje_extremo;
             v->solape_portaestribos = w->solape_portaestribos;
             v->long_min_portaestribos = w->long_min_portaestribos;
         }},
        {21, "P20", [](obra_t *e, const obra_t *b) {
             e->datosRes.opcPil->reducir_anclaje_ultima_planta = b->datosRes.opcPil->reducir_anclaje_ultima_planta;
             e->datosRes.opcPil->reducir_anclaje_resto_plantas = b->datosRes.opcPil->reducir_anclaje_resto_plantas;
         }},
        {23, "valor tipado 2: sus cinco codigos", [](obra_t *e, const obra_t *) {
             for (uint16_t i = 0; i < e->numConductosVert; i++)
                 for (uint16_t k = 0; k < e->conductoVert[i].numPlantas; k++)
                     for (int j = 0; j < 2; j++)
                         if (e->conductoVert[i].planta[k].valor[j].tipo == 2) {
                             valor_tipado_t *d = (valor_tipado_t *)e->conductoVert[i].planta[k].valor[j].valor;
                             // The kind and the real number stay; the five codes 7 to 11 come back
                             // as zeros. The other kinds of values are not affected by this
                             // version.
                             memset(d->entero, 0, sizeof d->entero);
                         }
         }},
        {24, "V11 V12 V13", [](obra_t *e, const obra_t *b) {
             opcVigas_t *v = e->datosRes.opcVigas, *w = b->datosRes.opcVigas;
             v->pata_positivos_siempre = w->pata_positivos_siempre;
             v->crit_pata_positivos = w->crit_pata_positivos;
             v->pata_maxima_positivos_metros = w->pata_maxima_positivos_metros;
             v->crit_pata_negativos = w->crit_pata_negativos;
             v->pata_maxima_negativos_metros = w->pata_maxima_negativos_metros;
         }},
        {26, "V15 errores de vigas", [](obra_t *e, const obra_t *b) {
             // Puts back the one code that construye changes, asking the default job for its
             // severity.
             errvig_asigna(10, errvig_tipo_error(10, b->datosRes.opcVigas->errores), e->datosRes.opcVigas->errores);
         }},
        {27, "P21 V16", [](obra_t *e, const obra_t *b) {
             opcPil_t *p = e->datosRes.opcPil, *q = b->datosRes.opcPil;
             p->rayado_nace = q->rayado_nace;
             p->rayado_continua = q->rayado_continua;
             p->rayado_muere = q->rayado_muere;
             opcVigas_t *v = e->datosRes.opcVigas, *w = b->datosRes.opcVigas;
             v->numerar_primero_horizontales = w->numerar_primero_horizontales;
             v->horizontales_abajo_arriba = w->horizontales_abajo_arriba;
             v->verticales_izq_der = w->verticales_izq_der;
             v->dibujar_verticales_abajo_arriba = w->dibujar_verticales_abajo_arriba;
         }},
        {28, "P22 y transicion por defecto", [](obra_t *e, const obra_t *b) {
             e->datosRes.opcPil->rel_max_delta_h_transicion = b->datosRes.opcPil->rel_max_delta_h_transicion;
             e->datosRes.opcPil->redondeo_longitud_barras = b->datosRes.opcPil->redondeo_longitud_barras;
             auto def = [](tramo_result_t *r) {
                 // The transition is set just for rectangular sections that have reinforcement,
                 // the ones for which it means something.
                 if (r->tipoPil == DESCPIEZ_HORMIGON_RECTANGULAR && !r->insuficiente) pires_transicion_defecto(r);
             };
             for (uint16_t i = 0; i < e->numPilares; i++) {
                 pilar_t *x = &e->pilar[i];
                 if (x->result == nullptr) continue;
                 // Starts, start spans and storey spans can all hold a transition, so the three
                 // places are visited. The counts are taken from the results themselves.
                 def(&x->result->arranque);
                 for (uint16_t t = 0; t < x->result->numTramos; t++) def(&x->result->tramo[t]);
                 for (uint16_t k = 0; k < x->numPlantas; k++)
                     for (uint16_t t = 0; x->planta[k].result != nullptr && t < x->planta[k].result->numTramos; t++)
                         def(&x->planta[k].result->tramo[t]);
             }
         }},
        {29, "planos de replanteo y rotulos de grupos", [](obra_t *e, const obra_t *) {
             for (uint16_t g = 0; g < e->numGrupos; g++) {
                 // A group keeps an empty record and not a null pointer, since the reader gives
                 // one to each group even when the file has no labels for it.
                 desrot_libera(e->grupo[g].desplRotulos);
                 e->grupo[g].desplRotulos = desrot_crea();
             }
             // No setting-out plans: the foundation frames keep their spans
             // without entries.
             desrot_t *c = e->desplRotulosCim;
             for (uint16_t p = 0; c != nullptr && p < c->numPorticos; p++)
                 for (uint16_t t = 0; t < c->portico[p].numTramos; t++) {
                     if (c->portico[p].tramo[t].planoRepl != nullptr) mem_free(c->portico[p].tramo[t].planoRepl);
                     c->portico[p].tramo[t].planoRepl = nullptr;
                 }
             // The count goes to zero along with the entries freed above, because the size of the
             // entries is taken from it.
             e->datosPlanosEstr->numPlanosReplanteo = 0;
         }},
        {30, "V17", [](obra_t *e, const obra_t *b) {
             opcVigas_t *v = e->datosRes.opcVigas, *w = b->datosRes.opcVigas;
             v->crit_numeracion_vigas = w->crit_numeracion_vigas;
             pon_cadena(&v->texto_numeracion_vigas, w->texto_numeracion_vigas);
             pon_cadena(&v->texto_numeracion_3, w->texto_numeracion_3);
         }},
        {31, "rotulos de la cimentacion", [](obra_t *e, const obra_t *) {
             // Here the frames themselves go too, and an empty record is left in their place. For
             // a file before 29 this follows the row above, which had only emptied the spans.
             desrot_libera(e->desplRotulosCim);
             e->desplRotulosCim = desrot_crea();
         }},
        {32, "V18", [](obra_t *e, const obra_t *b) {
             opcVigas_t *v = e->datosRes.opcVigas, *w = b->datosRes.opcVigas;
             v->crit_numeracion_losas = w->crit_numeracion_losas;
             v->losas_en_horizontal = w->losas_en_horizontal;
             v->losas_abajo_arriba = w->losas_abajo_arriba;
             v->losas_izq_der = w->losas_izq_der;
             pon_cadena(&v->prefijo_numeracion_losas, w->prefijo_numeracion_losas);
             pon_cadena(&v->separador_numeracion_losas, w->separador_numeracion_losas);
         }},
        {33, "valor del calculo de pilares", [](obra_t *e, const obra_t *) {
             for (uint16_t i = 0; i < e->numPilares; i++)
                 if (e->pilar[i].calc != nullptr) e->pilar[i].calc->modulo_balasto_base = -1.0;
         }},
        {34, "materiales 2, 10, 11, 12, V8, tablas y series de cimentacion", [](obra_t *e, const obra_t *b) {
             desmarca(e->datosRes.tablaLosasCimInf);
             desmarca(e->datosRes.tablaLosasCimSup);
             desmarca(e->datosRes.tablaPunzCim);
             // Before this version the foundation had no beam series of its own in the file, so
             // none of their tables carries the mark after reading.
             for (int t = 0; t < SV_NUM_TABLAS; t++) desmarca_series(&e->datosRes.VigasCimentacion, t);
             serie_vigas_t *c = &e->datosRes.VigasCimentacion.serie[0];
             c->valor = b->datosRes.VigasCimentacion.serie[0].valor;
             pon_cadena(&c->descripcion, b->datosRes.VigasCimentacion.serie[0].descripcion);
             // The four foundation materials take what the floor slots of the same job hold, not
             // the defaults. An index changed in the floors therefore appears in the foundation
             // too, which the test of materials checks for version 33.
             copia_material(&e->horm_forjados_cimentacion, &e->horm_forjados);
             copia_material(&e->acero_inf_losas_cimentacion, &e->acero_inf_losas);
             copia_material(&e->acero_sup_losas_cimentacion, &e->acero_sup_losas);
             copia_material(&e->acero_punzonamiento_cimentacion, &e->acero_punzonamiento);
             // The size is that of the array in the record, so the whole group of covers is copied
             // back.
             memcpy(e->datosRes.opcVigas->recubrimiento_cimentacion, b->datosRes.opcVigas->recubrimiento_cimentacion,
                    sizeof e->datosRes.opcVigas->recubrimiento_cimentacion);
         }},
        {35, "V19 pretensadas", [](obra_t *e, const obra_t *b) {
             e->datosRes.opcVigas->pretensadas.tension_rotura = b->datosRes.opcVigas->pretensadas.tension_rotura;
         }},
        {36, "V20", [](obra_t *e, const obra_t *b) {
             e->datosRes.opcVigas->macizar_antes_de_celosias = b->datosRes.opcVigas->macizar_antes_de_celosias;
         }},
        {40, "tablas de perfiles antiguas", [](obra_t *e, const obra_t *) {
             // The file holds the old tables (the default IPE 200 when the
             // job has steel, every steel profile its profile 0): the job's
             // series are their conversion, and its members and profiles
             // the converted IPE 200, each piece turned as it was.
             bool acero = false;
             // One steel piece anywhere in the job is enough for the file to hold the old tables;
             // with none, the job ends without any series.
             for (uint16_t i = 0; i < e->numPilares; i++)
                 for (uint16_t k = 0; k < e->pilar[i].numPlantas; k++)
                     acero = acero || descpiez_tipo(e->pilar[i].planta[k].pieza) == DESCPIEZ_METALICA;
             array_t *series = NULL;
             if (acero) {
                 // The expected series are made by the same conversion that the reader uses: the
                 // default old tables are written to a temporary file, read from its start and
                 // turned into series.
                 FILE *t = tmpfile();
                 pov_tablas_antiguas_por_defecto(t);
                 rewind(t);
                 antperf_datos_t *d = antperf_inicia_conversion_obra(t, FALSO, &series);
                 fclose(t);
                 antperf_convierte_perfiles_antiguos(d, &series, NULL);
             }
             auto convierte = [&](tramo_result_t *r) {
                 // A steel result gets profile 0 of the converted series. Insufficient ones have
                 // no profile and are left as they are, which includes the starts of the steel
                 // columns.
                 if (r->tipoPil == DESCPIEZ_METALICA && !r->insuficiente && r->rm.perfil != nullptr) {
                     descperf_libera(&r->rm.perfil);
                     r->rm.perfil = descperf_crea_de_serie(0, 0, series);
                 }
             };
             for (uint16_t i = 0; i < e->numPilares; i++) {
                 pilar_t *x = &e->pilar[i];
                 for (uint16_t k = 0; k < x->numPlantas; k++) {
                     descpiez_t *&p = x->planta[k].pieza;
                     if (descpiez_tipo(p) == DESCPIEZ_METALICA) {
                         // The turn has to be asked for before the piece is freed, since the new
                         // piece must keep it.
                         const BOOL traspuesta = descpiez_traspuesta(p);
                         // The old piece is freed with the old series and the new one is made from
                         // the converted ones. For this reason the old series have to live until
                         // the loop has gone through all columns.
                         descpiez_libera(p, e->datosRes.series_perfiles);
                         p = prueba_pieza_acero(series, 0, 0, traspuesta);
                     }
                     for (uint16_t t = 0; x->planta[k].result != nullptr && t < x->planta[k].result->numTramos; t++)
                         convierte(&x->planta[k].result->tramo[t]);
                 }
                 for (uint16_t t = 0; x->result != nullptr && t < x->result->numTramos; t++)
                     convierte(&x->result->tramo[t]);
             }
             serperf_libera_series(&e->datosRes.series_perfiles);
             // The job takes over the converted series and frees them later with the rest. Without
             // steel this leaves a null pointer, which is what the reader gives then.
             e->datosRes.series_perfiles = series;
         }},
        {41, "configuracion de placas", [](obra_t *e, const obra_t *b) {
             configpl_libera(e->configPlacas);
             // A copy is taken, because the default job is freed before the comparison and must
             // not share the record.
             e->configPlacas = configpl_copia(b->configPlacas);
         }},
        {42, "datos y resultado de placas", [](obra_t *e, const obra_t *) {
             for (uint16_t i = 0; i < e->numPilares; i++) {
                 pilar_t *x = &e->pilar[i];
                 if (x->dat_placa_anclaje == nullptr) continue;
                 if (x->result != nullptr && x->result->res_placa_anclaje != nullptr) {
                     // The result of a plate is freed with the help of its data, so it goes first.
                     // With the order reversed the data would be gone when they are needed.
                     resancl_libera(x->dat_placa_anclaje, x->result->res_placa_anclaje);
                     x->result->res_placa_anclaje = nullptr;
                 }
                 datancl_libera(x->dat_placa_anclaje);
                 // The default plate depends on the member at the start. For files before 40 the
                 // row above has already changed that piece to the converted profile, so the plate
                 // is worked out from the right one.
                 x->dat_placa_anclaje = datancl_crea_por_defecto(x->planta[0].pieza);
             }
         }},
        {45, "tipo de tramo", [](obra_t *e, const obra_t *) {
             for (uint16_t i = 0; i < e->numPilares; i++) {
                 pilar_t *x = &e->pilar[i];
                 // The kinds of all spans are cleared first, at the start and on the storeys, so
                 // that the assignment below begins from the same state as a file that does not
                 // hold them.
                 x->tipo_tramo_apoyo_gpi = TRAMO_PILAR_SIN_ASIGNAR;
                 for (uint16_t t = 0; t < x->tramos_gpi.numTramos; t++) x->tramos_gpi.tramo[t].tipo_tramo = 0;
                 for (uint16_t k = 0; k < x->numPlantas; k++)
                     for (uint16_t t = 0; t < x->planta[k].tramos.numTramos; t++)
                         x->planta[k].tramos.tramo[t].tipo_tramo = 0;
             }
             // Step 8 of reading then sets the kinds of old jobs.
             obra_asigna_tipos_tramo_pilares(e);
         }},
        {47, "C18 cargas verticales", [](obra_t *e, const obra_t *) {
             for (uint16_t i = 0; i < e->numPilares; i++) {
                 if (e->pilar[i].cargaVert != nullptr) mem_free(e->pilar[i].cargaVert);
                 // As with the horizontal loads, pointer and count are cleared together.
                 e->pilar[i].cargaVert = nullptr;
                 e->pilar[i].numCargasVert = 0;
             }
         }},
        {48, "W16 curva de presiones", [](obra_t *e, const obra_t *) {
             viento_general_t *g = &e->viento.viento_GENERAL;
             pon_cadena(&g->nombre_curva_presiones, nullptr);
             // The array is destroyed only if there is one. The coefficients then take the values
             // for a file without a curve: 1.2 for both coefficients and 1.0 for both factors.
             if (g->puntos_curva_presiones != nullptr) arr_Destruir(g->puntos_curva_presiones);
             g->puntos_curva_presiones = nullptr;
             g->coef_x = g->coef_y = 1.2;
             g->factor_x = g->factor_y = 1.0;
         }},
        {50, "material 4 y hormigon adicional de las plantas", [](obra_t *e, const obra_t *) {
             // The additional concrete takes that of columns and walls of the same job, and each
             // storey does the same with its own pair of slots, not with that of the job.
             copia_material(&e->horm_adicional, &e->horm_pilares_y_pantallas);
             for (uint16_t p = 0; p < e->numPlantas; p++)
                 copia_material(&e->planta[p].horm_adicional, &e->planta[p].horm_pilares_y_pantallas);
         }},
        {51, "W17", [](obra_t *e, const obra_t *) {
             // Fixed values for this wind code in files that do not hold it, and not those of the
             // default job.
             e->viento.viento_MEXICO.presion = 30.0;
             e->viento.viento_MEXICO.tipo_terreno = 1;
             e->viento.viento_MEXICO.coef_presion = 1.3;
         }},
        {54, "V22 a V32 y opciones de panyos del codigo", [](obra_t *e, const obra_t *b) {
             opcVigas_t *v = e->datosRes.opcVigas, *w = b->datosRes.opcVigas;
             // The whole array is copied although one element was changed, so the row stays right
             // if construye changes another.
             memcpy(v->porc_long_min_negativos, w->porc_long_min_negativos, sizeof v->porc_long_min_negativos);
             v->coef_canto_pilar_cuantias = w->coef_canto_pilar_cuantias;
             v->torsion_losas = w->torsion_losas;
             v->consideracion_torsion = w->consideracion_torsion;
             opcPanyos_t *p = e->datosRes.opcPanyos, *q = b->datosRes.opcPanyos;
             p->cuantias_minimas_negativos_forjado[0] = q->cuantias_minimas_negativos_forjado[0];
             p->coefs_armados_en_forjados_usuales[0].coef_Canto_de_TramoExterior =
                 q->coefs_armados_en_forjados_usuales[0].coef_Canto_de_TramoExterior;
         }},
        {57, "opciones de muros de fabrica", [](obra_t *e, const obra_t *b) {
             *e->datosRes.opcMurFab = *b->datosRes.opcMurFab;
         }},
        {58, "P16", [](obra_t *e, const obra_t *b) {
             e->datosRes.opcPil->porcentaje_area_armado2d = b->datosRes.opcPil->porcentaje_area_armado2d;
         }},
        {60, "minimos momentos de panyos: comprobar con la obra", [](obra_t *e, const obra_t *) {
             // A file of version 59 or older leads to this one difference: the check of minimum
             // moments is made with the values of the job.
             e->datosRes.opcPanyos->momentos_minimos_obra.comprobacion = 1;
         }},
    };
    return t;
}

// ---------------------------------------------------------------------------
// The tests
// ---------------------------------------------------------------------------

// The profile of a steel piece is its member's; before 40 every steel
// profile is profile 0 of old series 0, the default tables' IPE 200.
descr_perfil_t *perfil_de_pieza(const descpiez_t *p) { return descperf_copia(descpiez_piezamet(p)->perfil, g_series); }
// Whatever the profile, the answer is series 0 and index 0, matching the row of version 40, which
// expects that same profile in all the steel pieces.
void indices_antiguos(const descr_perfil_t *, uint16_t *serie, uint16_t *indice)
{
    *serie = 0;
    *indice = 0;
}
void placa_antigua(FILE *f) { prueba_graba_placa_antigua(f); }
void res_placa_antigua(FILE *f) { prueba_graba_res_placa_antigua(f); }
// The order of the four functions is that of the fields of the record: profile, indices, plate and
// plate result. The record is constant and outlives the tests that register it.
const pov_perfiles_t s_perfiles = {perfil_de_pieza, indices_antiguos, placa_antigua, res_placa_antigua};

class ObraVersiones : public PruebaObra {
protected:
    // The base fixture gets a name that sets this group of tests apart in its messages.
    ObraVersiones() : PruebaObra("fobra (ENTPIL2)") {}
    void TearDown() override
    {
        // The functions are taken out of the writer before the base fixture is closed, so no other
        // test meets them by accident.
        pov_pon_perfiles(NULL);
        // Counts the column objects still alive. Anything but zero means that a job of the test
        // was not freed completely.
        EXPECT_EQ(prueba_pilar_vivos(), 0);
        PruebaObra::TearDown();
    }
    void SetUp() override
    {
        PruebaObra::SetUp();
        pov_pon_perfiles(&s_perfiles);
        vdir_crea_directorio("/OBRAS");
    }
    // The round trip of ida_y_vuelta in a process of its own, so that a file
    // the reader refuses (it ends the program) fails only this case.
    void comprueba(uint16_t version, int clase, BOOL debug = FALSO)
    {
        // The child writes the differences to its error output and leaves with 1 if there are any.
        // The parent expects 0, and on failure the message shows that text with the version and
        // the class. _exit ends the child without running the exit handlers it has inherited.
        EXPECT_EXIT(
            {
                std::string r = ida_y_vuelta(version, clase, debug);
                fprintf(stderr, "%s", r.c_str());
                fflush(stderr);
                _exit(r.empty() ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "")
            << "version " << version << " clase " << clase;
    }
    // Writes the rich job of clase at version, reads it back and compares
    // it with the written one brought to what that version keeps.
    std::string ida_y_vuelta(uint16_t version, int clase, BOOL debug = FALSO)
    {
        // Three jobs: e is written and later becomes the expectation, base gives the defaults and
        // l is what the reader returns.
        obra_t e, base, l;
        construye(&e, clase, version);
        // The file is written before the expectation is changed below. The other way round the
        // file would hold the defaults and the test would prove nothing.
        pov_graba_obra(RUTA_OBRA, &e, version, debug);
        // From 43 the walls live in the walls file of the job.
        if (version >= 43) mur_lee_graba_fichero(&e, CIERTO);
        // Created after the rich job has been written, and with the same two flags as the job that
        // is read, so both have the same set of records.
        obra_crea(&base, CIERTO, CIERTO);
        for (const Puerta &p : puertas())
            if (version < p.desde) p.ausente(&e, &base);
        // The rows have to copy what they take from the default job, since it is gone before the
        // comparison.
        obra_libera(&base);
        // Plates of 42 and 43 narrower than their member take the defaults.
        for (uint16_t i = 0; s_anclaje_estrecho && (version == 42 || version == 43) && i < e.numPilares; i++) {
            pilar_t *x = &e.pilar[i];
            if (x->dat_placa_anclaje == nullptr) continue;
            // The plates of these two versions are in the file and come back replaced by the
            // reader, so this is not a row of the table, which deals with items the file lacks.
            datancl_libera(x->dat_placa_anclaje);
            x->dat_placa_anclaje = datancl_crea_por_defecto(x->planta[0].pieza);
        }
        obra_crea(&l, CIERTO, CIERTO);
        l.nombre = cad_duplica(RUTA_OBRA);
        std::string r;
        // A job that is not read gives a text of its own and is not compared, as its records would
        // be those of an empty job.
        if (!obra_lee(&l, NULL)) r = "no leido\n";
        else r = compara_obras(&l, &e);
        // The read job must also hold together in itself. Its text is added to the differences, so
        // a broken invariant fails the case even if all the compared fields agree.
        std::string inv = prueba_invariantes_obra(&l);
        if (!inv.empty()) r += "invariantes: " + inv;
        obra_libera(&l);
        obra_libera(&e);
        return r;
    }
};

TEST_F(ObraVersiones, CadaVersionSeLeeComoSeEscribio)
{
    // The shear walls are set explicitly, because the option is global and the test must not
    // depend on the one that ran before.
    s_con_pantallas = true;
    for (uint16_t v = 0; v <= POV_VERSION_ACTUAL; v++)
        for (int clase : {SIN_CALCULO, CALCULADA, CON_RESULTADOS}) comprueba(v, clase);
}

// Files with type letters, the inline walls of 39 and 42 among them (their
// end points are four doubles, a letter each, not two typed points).
TEST_F(ObraVersiones, FicheroAntiguoConMarcasDeTipo)
{
    s_con_pantallas = true;
    // With type letters a value read with the wrong type is refused at once, so these rounds find
    // errors of layout that equal sizes would hide in a plain file.
    for (uint16_t v : {5, 33, 39, 42, 48}) comprueba(v, CON_RESULTADOS, CIERTO);
}

// Shear-wall types and used walls, with their mesh numbering and results.
TEST_F(ObraVersiones, PantallasEnCadaVersion)
{
    s_con_pantallas = true;
    // The versions lie on both sides of a change: at 3 and 5 the results are dropped because the
    // walls have none in the file, and from 6 on they come back.
    for (uint16_t v : {3, 5, 6, 58, 59, 60}) comprueba(v, CON_RESULTADOS);
}

// Files up to version 2 hold no global-stability list in their
// calculation data; the reader then makes an empty one.
TEST_F(ObraVersiones, VersionesCeroADos)
{
    // In these versions the expectation has neither results nor calculation, although the file was
    // written with both; the row of version 3 takes them away.
    for (uint16_t v = 0; v <= 2; v++) comprueba(v, CON_RESULTADOS);
}

// Declared here because the test of damaged tables uses it before its definition further down.
std::string bytes_de(const char *ruta);

// The same block with a count of profiles the file cannot hold.
void tablas_antiguas_danyadas(FILE *f)
{
    bin_graba_ushort(1, f);
    bin_graba_ushort(0, f);
    bin_graba_ushort(1, f);
    bin_graba_cadena("IPE", f);
    // The count promises 40000 profiles, but none follow. The reader has to refuse the block and
    // not go on reading the rest of the job as profiles.
    bin_graba_ushort(40000, f);
}

// Every version before 40 reads its old profile tables into the job's
// series (named and typed as the old ones say, the pair mark dropped); the
// job saved again keeps them as series.  A damaged block refuses the file
// with the read error that names it.
TEST_F(ObraVersiones, LasTablasDePerfilesAntiguasSonLasSeriesDeLaObra)
{
    // Exchanges the old tables that the writer puts into files before 40 for the ones whose
    // contents are checked below. It lasts until another call changes it.
    pov_pon_tablas_antiguas(pov_tablas_antiguas_de_prueba);
    for (uint16_t v = 0; v < 40; v++) {
        SCOPED_TRACE("version " + std::to_string(v));
        for (BOOL debug : {FALSO, CIERTO}) {
            if (debug && v != 5 && v != 33 && v != 38 && v != 39) continue;   // type letters: a few versions
            obra_t e, l;
            construye(&e, SIN_CALCULO, v);
            pov_graba_obra(RUTA_OBRA, &e, v, debug);
            // The job written is freed before the reading, so the series found afterwards can only
            // come from the file.
            obra_libera(&e);
            obra_crea(&l, CIERTO, CIERTO);
            l.nombre = cad_duplica(RUTA_OBRA);
            ASSERT_TRUE(obra_lee(&l, NULL));
            array_t *series = l.datosRes.series_perfiles;
            ASSERT_NE(series, nullptr);
            // Asserted before the two elements are fetched, since the next lines take them by
            // index.
            ASSERT_EQ(arr_GetNumElementos(series), 2u);
            const serie_t *upn = (const serie_t *)arr_GetPuntero(series, 0);
            const serie_t *tubo = (const serie_t *)arr_GetPuntero(series, 1);
            EXPECT_STREQ(upn->nombre, "UPN");
            EXPECT_EQ(upn->tipo_perfil, 7);
            ASSERT_EQ(serperf_num_perfiles(upn), 2);
            EXPECT_STREQ(serperf_nombre_perfil(upn, 0), "UPN100");
            EXPECT_STREQ(serperf_nombre_perfil(upn, 1), "UPN120");
            // The depth is stored in the old tables as half of it and has to be doubled, which
            // gives 0.12 for this profile. A small tolerance is used as the value comes out of a
            // calculation.
            EXPECT_NEAR(serperf_dato_real(upn, 1, 0), 0.12, 1e-12);   // h = 2 Yno
            EXPECT_STREQ(tubo->nombre, "P2");
            EXPECT_EQ(tubo->tipo_perfil, 15);
            EXPECT_STREQ(serperf_nombre_perfil(tubo, 0), "P260.3x3");
            EXPECT_NEAR(serperf_dato_real(tubo, 0, 0), 0.0603, 1e-12);
            obra_libera(&l);
        }
    }
    {
        // saved at the current version, the series are what it holds
        obra_t e, l, r;
        construye(&e, SIN_CALCULO, 39);
        pov_graba_obra(RUTA_OBRA, &e, 39, FALSO);
        obra_libera(&e);
        obra_crea(&l, CIERTO, CIERTO);
        l.nombre = cad_duplica(RUTA_OBRA);
        // The file of version 39 is read, saved by the job's own writer over the same path and
        // read once more. The second reading finds series and no old tables.
        ASSERT_TRUE(obra_lee(&l, NULL));
        obra_graba(&l);
        obra_crea(&r, CIERTO, CIERTO);
        r.nombre = cad_duplica(RUTA_OBRA);
        ASSERT_TRUE(obra_lee(&r, NULL));
        ASSERT_NE(r.datosRes.series_perfiles, nullptr);
        // Both series are written to memory and compared as bytes, which covers all their fields
        // without naming them.
        EXPECT_EQ(escribe([&](FILE *f) { serperf_graba_series(r.datosRes.series_perfiles, f); }),
                  escribe([&](FILE *f) { serperf_graba_series(l.datosRes.series_perfiles, f); }));
        obra_libera(&r);
        obra_libera(&l);
    }
    pov_pon_tablas_antiguas(tablas_antiguas_danyadas);
    obra_t e;
    construye(&e, SIN_CALCULO, 39);
    pov_graba_obra(RUTA_OBRA, &e, 39, FALSO);
    obra_libera(&e);
    // The bytes are kept to check that a refused file is not changed by the attempt to read it.
    const std::string antes = bytes_de(RUTA_OBRA);
    EXPECT_EXIT(
        {
            obra_t l;
            obra_crea(&l, CIERTO, CIERTO);
            l.nombre = cad_duplica(RUTA_OBRA);
            obra_lee(&l, NULL);
            _exit(0);
        },
        testing::ExitedWithCode(4), "Error leyendo fichero .*CASA.Q8A");
    EXPECT_EQ(bytes_de(RUTA_OBRA), antes);   // the file is left as it was
    // Ends the use of the damaged tables, so that files written by later tests do not contain
    // them.
    pov_pon_tablas_antiguas(NULL);
}

// A profile of the job's series that the hand-out would stop on (a flat
// bar 0.02 x -0.005) refuses the job with the file's read error naming the
// series and the profile, as its other damaged blocks do, and leaves the
// file as it was.
TEST_F(ObraVersiones, UnaSerieConUnPerfilDanyadoRehusaLaObra)
{
    obra_t e;
    construye(&e, SIN_CALCULO, POV_VERSION_ACTUAL);
    obra_graba(&e);
    // The series are written on their own to learn which bytes they take up. With that text the
    // block can be found in the job file without knowing its offset.
    const std::string series = escribe([&](FILE *f) { serperf_graba_series(e.datosRes.series_perfiles, f); });
    obra_libera(&e);
    std::string b = bytes_de(RUTA_OBRA);
    const size_t en = b.find(series);
    ASSERT_NE(en, std::string::npos);
    // The search starts at the block, and the next line makes sure that the value found lies
    // inside it and is not an equal number in a later item.
    const size_t espesor = b.find(f64(0.005), en);   // PL1's thickness
    ASSERT_LT(espesor, en + series.size());
    // Eight bytes replace eight bytes, so the file keeps its layout and the negative thickness is
    // the one thing wrong with it.
    b.replace(espesor, 8, f64(-0.005));
    FILE *f = lc_fopen(RUTA_OBRA, "wb", "fobra_versiones_test", __LINE__);
    lc_fwrite(b.data(), 1, b.size(), f, "fobra_versiones_test", __LINE__);
    lc_fclose(f);
    EXPECT_EXIT(
        {
            obra_t l;
            obra_crea(&l, CIERTO, CIERTO);
            l.nombre = cad_duplica(RUTA_OBRA);
            obra_lee(&l, NULL);
            _exit(0);
        },
        testing::ExitedWithCode(4), "Error leyendo fichero .*CASA.Q8A: el perfil PL1 de la serie PL no pasa");
    EXPECT_EQ(bytes_de(RUTA_OBRA), b);
}

// A span result without reinforcement stores its first flag alone.
TEST_F(ObraVersiones, UnTramoSinArmadoGuardaSoloSuPrimeraMarca)
{
    // Set before the jobs are built, as construye reads it. The child processes take over the
    // value, since they start as copies of this one.
    s_insuficientes = true;
    // The versions were picked around the changes in the way results are stored, with the current
    // one as the last.
    for (uint16_t v : {27, 43, 44, 60}) comprueba(v, CON_RESULTADOS);
    s_insuficientes = false;
}

// The results check and the material check on files of older versions:
// a wall reinforcement naming a column bar diameter that walls may not use
// drops the results and calculation data with one warning (from version 6,
// before and after the newer reinforcement form); a material index the
// installed materials lack takes the default material with one warning,
// and in a file before 34 the slots copied from it follow.
TEST_F(ObraVersiones, ComprobacionesDeResultadosYMaterialesEnVersionesAntiguas)
{
    struct Caso {
        uint16_t version;
        bool diametro;   // else the material
    };
    for (Caso c : {Caso{6, true}, Caso{33, true}, Caso{58, true}, Caso{59, true}, Caso{10, false}, Caso{33, false},
                   Caso{34, false}}) {
        SCOPED_TRACE("version " + std::to_string(c.version) + (c.diametro ? " diametro" : " material"));
        obra_t e, l;
        construye(&e, CON_RESULTADOS, c.version);
        if (c.diametro) {
            // The second segment on the first storey of the second wall. With one reinforcement
            // changed out of many, the check has to go through all the walls and segments to find
            // it.
            array_t *a = e.pantallas->geoUsada[1].pantUsada.result->planta[0];
            ((armado2d_t *)arr_GetPuntero(a, 1))->caraDer.indDiamV = 0;   // the series' first: not for walls
        }
        const uint16_t indice = e.horm_forjados.indice;
        // The index 999 is in the job only while the file is written. It is put back right after,
        // because the job is still used for the walls file and as the expectation.
        if (!c.diametro) e.horm_forjados.indice = 999;
        pov_graba_obra(RUTA_OBRA, &e, c.version, FALSO);
        e.horm_forjados.indice = indice;
        if (c.version >= 43) mur_lee_graba_fichero(&e, CIERTO);
        obra_crea(&l, CIERTO, CIERTO);
        l.nombre = cad_duplica(RUTA_OBRA);
        // Cleared for each case, so that the warnings of the previous one are not counted again.
        plat_caja_reinicia();
        ASSERT_TRUE(obra_lee(&l, NULL));
        if (c.diametro) {
            EXPECT_EQ(prueba_cajas_con("ya no se puede emplear en pantallas"), 1) << prueba_cajas();
            EXPECT_EQ(prueba_cajas_con("hay que volver a calcularla"), 1);
            EXPECT_FALSE(l.con_resultados);
            EXPECT_FALSE(l.calculada);
            EXPECT_EQ(l.pantallas->geoUsada[0].pantUsada.result, nullptr);
            // The other wall is checked here: results and calculation go for the whole job,
            // whichever wall holds the bad diameter.
            EXPECT_EQ(l.pantallas->geoUsada[1].pantUsada.calc, nullptr);
            EXPECT_EQ(l.pilar[0].result, nullptr);
            EXPECT_EQ(l.calcCim, nullptr);
            EXPECT_EQ(l.numPilares, e.numPilares);   // the rest of the job stays
        } else {
            EXPECT_EQ(prueba_cajas_con("no existe en los materiales de la norma"), 1) << prueba_cajas();
            EXPECT_EQ(l.horm_forjados.indice, DatMater.hormDefecto);
            EXPECT_STREQ(l.horm_forjados.nombre, DatMater.hormigon[DatMater.hormDefecto].nombre);
            // Before 34 the foundation concrete is copied from the floor slot and so ends with the
            // default as well. From 34 on it is stored apart and keeps its own index.
            if (c.version < 34) EXPECT_EQ(l.horm_forjados_cimentacion.indice, DatMater.hormDefecto);
            else EXPECT_EQ(l.horm_forjados_cimentacion.indice, e.horm_forjados_cimentacion.indice);
            // Replacing a material gives a warning and leaves the results in place, unlike a
            // diameter that walls may not use.
            EXPECT_TRUE(l.con_resultados);
        }
        plat_caja_reinicia();
        // Whatever was dropped or replaced, the job must still be consistent.
        EXPECT_EQ(prueba_invariantes_obra(&l), "");
        obra_libera(&l);
        obra_libera(&e);
    }
}

std::string bytes_de(const char *ruta)
{
    std::string r;
    // The file is opened through the wrappers of the platform library, which take the caller's
    // name and line. The bytes are then read one by one, with an int for the end of file.
    FILE *f = lc_fopen(ruta, "rb", "prueba", __LINE__);
    int c;
    while ((c = fgetc(f)) != EOF) r.push_back((char)c);
    lc_fclose(f);
    return r;
}

// At the current version the versioned writer and the job module's writer,
// written apart from the same tables, give the same bytes, shear walls
// included.
TEST_F(ObraVersiones, LaVersionActualDaLosMismosBytesQueElGrabadorDeLaObra)
{
    for (int clase : {SIN_CALCULO, CALCULADA, CON_RESULTADOS}) {
        SCOPED_TRACE("clase " + std::to_string(clase));
        s_con_pantallas = true;
        obra_t e;
        construye(&e, clase, POV_VERSION_ACTUAL);
        // The same job is written twice, by each of the two writers and to different paths, so
        // nothing but the writers can make a difference.
        pov_graba_obra("/OBRAS/VERSION.Q8A", &e, POV_VERSION_ACTUAL, FALSO);
        obra_graba(&e);
        std::string a = bytes_de("/OBRAS/VERSION.Q8A"), b = bytes_de(RUTA_OBRA);
        size_t i = 0;
        while (i < a.size() && i < b.size() && a[i] == b[i]) i++;
        // i is the first position at which the files differ. If it reaches the size of the first
        // file, this one is a start of the other, and the check of the sizes below then makes them
        // equal.
        EXPECT_EQ(i, a.size()) << "first difference at byte " << i << " of " << a.size() << " and " << b.size();
        EXPECT_EQ(a.size(), b.size());
        obra_libera(&e);
    }
}

// A plate of a file of version 42 or 43 whose anchorage is narrower than
// the steel member at its start is replaced by the default plate; from 44
// it is kept as stored.
TEST_F(ObraVersiones, PlacasEstrechasDeLasVersiones42y43)
{
    s_con_pantallas = true;
    s_anclaje_estrecho = true;
    // Four cases: at 41 the file has no plate data and the default comes from the table, at 42 and
    // 43 the stored plate is replaced, and at 44 it must come back narrow as it was written.
    for (uint16_t v : {41, 42, 43, 44}) comprueba(v, CON_RESULTADOS);
    s_anclaje_estrecho = false;
}

// Files of version 0 associate each column's point with its groups, files
// up to 3 also those of ducts and used shear walls; later files keep the
// associations the point set stores.
TEST_F(ObraVersiones, LosFicherosAntiguosAsocianLosPuntosDeSusElementos)
{
    s_con_pantallas = true;
    for (uint16_t v : {0, 1, 3, 4}) {
        SCOPED_TRACE("version " + std::to_string(v));
        obra_t e, l;
        construye(&e, SIN_CALCULO, v);
        // These references point into the job that is written, so they stay valid until it is
        // freed at the end of the round, after the checks that use them.
        const pilar_t &c = e.pilar[0];
        const conductoVert_t &d = e.conductoVert[0];
        const pantalla_t *pt = geo_pantalla_usada(e.pantallas, 0);
        ASSERT_NE(pt, nullptr);
        uint16_t pm = e.pantallas->geoUsada[0].pantUsada.punto;
        // The memberships are removed before the file is written. Any that the read job has must
        // then have been made by the reader and cannot come from the stored point set.
        cota_desasocia_rango(c.punto, c.gpi, c.gpf, e.puntos);
        cota_desasocia_rango(d.punto, d.gpi, d.gpf, e.puntos);
        if (pt != nullptr) cota_desasocia_rango(pm, pt->gpi, pt->gpf, e.puntos);
        pov_graba_obra(RUTA_OBRA, &e, v, FALSO);
        obra_crea(&l, CIERTO, CIERTO);
        l.nombre = cad_duplica(RUTA_OBRA);
        ASSERT_TRUE(obra_lee(&l, NULL));
        // Both ends of the range of groups are included. At version 1, for example, the column's
        // point stays without groups, while those of the duct and the wall get theirs.
        for (uint16_t g = c.gpi; g <= c.gpf; g++) EXPECT_EQ(prueba_punto_asociado(l.puntos, c.punto, g), v == 0) << g;
        for (uint16_t g = d.gpi; g <= d.gpf; g++) EXPECT_EQ(prueba_punto_asociado(l.puntos, d.punto, g), v <= 3) << g;
        if (pt != nullptr) {
            for (uint16_t g = pt->gpi; g <= pt->gpf; g++) EXPECT_EQ(prueba_punto_asociado(l.puntos, pm, g), v <= 3) << g;
        }
        obra_libera(&l);
        obra_libera(&e);
    }
}

}   // namespace

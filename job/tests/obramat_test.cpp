// Tests of the job materials: defaults from the materials record, the deep
// copy of the bar series, the tables of the job and of the beam series, the
// concrete code change, the beam series descriptions.
#include <gtest/gtest.h>

#include <filesystem>

#include "plat_caja.h"

#include <cstring>

#include "datmater.h"
#include "obcmb.h"
#include "obra_fixture.h"
#include "obramat.h"
#include "defperf.h"
#include "obrapil.h"
#include "placas.h"
#include "prueba_informes.h"
#include "prueba_miembro.h"
#include "velkspy.h"
#include "velkstr.h"

// The masonry-wall options are those of code norma's file.
static bool opciones_muros_de(const opcMurFab_t *o, int32_t norma)
{
    // The reference options are read again from the file and released before the return. A null o
    // makes igual false before its fields are read, and e is still freed. The four doubles are
    // compared exactly, with no tolerance.
    opcMurFab_t *e = opmurfab_lee_defecto(norma);
    const bool igual = o != nullptr && o->modulo_elasticidad == e->modulo_elasticidad &&
                       o->coef_poisson == e->coef_poisson && o->peso_especifico == e->peso_especifico &&
                       o->tension_calculo == e->tension_calculo;
    opmurfab_libera(e);
    return igual;
}

// Holds one job per test. creada_ records that crea has run, so a test that fails before building
// its job does not send an uninitialised o to the invariants check or to obra_libera.
class ObraMateriales : public PruebaObra {
protected:
    ObraMateriales() : PruebaObra("obramat (ENTPIL2)") {}
    void TearDown() override
    {
        // The invariants are checked while the job is still whole, then it is released, and only
        // then does the base class take down what it set up.
        if (creada_) {
            INVARIANTES(o);
            obra_libera(&o);
        }
        PruebaObra::TearDown();
    }
    // Each number in grupos is the number of floors of one group, so {1, 2} gives two groups and
    // three floors. Call it once per test, since TearDown releases a single job.
    void crea(std::initializer_list<uint16_t> grupos)
    {
        prueba_obra_grupos(&o, grupos);
        creada_ = true;
    }
    obra_t o;
    bool creada_ = false;
};

TEST_F(ObraMateriales, LaObraNuevaTomaLosMaterialesPorDefectoYUnaCopiaDeLasSeries)
{
    // Set before crea because the new job takes its concrete code from here, as the first check
    // shows.
    Internacional.norma = 1;
    crea({1, 2});
    EXPECT_EQ(o.normaHorm, 1);
    EXPECT_EQ(o.horm_forjados.indice, DatMater.hormDefecto);
    EXPECT_STREQ(o.horm_forjados.nombre, DatMater.hormigon[DatMater.hormDefecto].nombre);
    // Of the materials checked here, only the steels used as bars carry a diameter series:
    // concrete and rolled profiles hold OBRA_NINGUNO, while column bars and anchor bolts point to
    // a series.
    EXPECT_EQ(o.horm_forjados.serie, OBRA_NINGUNO);
    EXPECT_EQ(o.acero_barras_pilares.indice, DatMater.aceroDefecto);
    EXPECT_EQ(o.acero_barras_pilares.serie, DatMater.acero[DatMater.aceroDefecto].serie);
    EXPECT_NE(o.acero_pernos_anclaje.serie, OBRA_NINGUNO);
    EXPECT_EQ(o.acero_perfiles_lam_pilares.serie, OBRA_NINGUNO);
    for (uint16_t p = 0; p < o.numPlantas; p++) EXPECT_STREQ(o.planta[p].horm_adicional.nombre, o.horm_adicional.nombre);
    // The bar series are a deep copy: own arrays and names, same values.
    ASSERT_EQ(o.datosRes.numSeries, DatMater.numSeries);
    // A shared pointer would tie the job to the materials record, which a later code change
    // replaces. So every level is checked for different addresses with equal contents. datosPil is
    // optional, and the copy must have it exactly where the source does.
    for (uint16_t s = 0; s < DatMater.numSeries; s++) {
        const serie_diametros_t &c = o.datosRes.serie[s], &m = DatMater.serie[s];
        ASSERT_EQ(c.numDiams, m.numDiams);
        EXPECT_NE(c.diam, m.diam);
        for (uint16_t d = 0; d < c.numDiams; d++) {
            // On char pointers EXPECT_NE compares addresses, and the EXPECT_STREQ after it
            // compares the text; both are needed to prove a copy.
            EXPECT_NE(c.diam[d].nombre, m.diam[d].nombre);
            EXPECT_STREQ(c.diam[d].nombre, m.diam[d].nombre);
            EXPECT_EQ(c.diam[d].area_m2, m.diam[d].area_m2);
            EXPECT_EQ(c.diam[d].datosPil != NULL, m.diam[d].datosPil != NULL);
            if (c.diam[d].datosPil != NULL) {
                EXPECT_NE(c.diam[d].datosPil, m.diam[d].datosPil);
                EXPECT_NE(c.diam[d].datosPil->indDiamEstrMin, m.diam[d].datosPil->indDiamEstrMin);
                EXPECT_EQ(c.diam[d].datosPil->sep_max_cm, m.diam[d].datosPil->sep_max_cm);
            }
        }
    }
    EXPECT_EQ(obra_diametros_barras_pilares(&o), &o.datosRes.serie[o.acero_barras_pilares.serie]);
    EXPECT_EQ(obra_diametros_sup_losas(&o, CIERTO), &o.datosRes.serie[o.acero_sup_losas_cimentacion.serie]);
    // An index past the end of the series gives a three-character placeholder instead of a read
    // outside the array. A NULL series also gives a text of length 3.
    EXPECT_STREQ(obra_nombre_diametro(obra_diametros_barras_pilares(&o), 60000), "\xED??");
    EXPECT_EQ(strlen(obra_nombre_diametro(NULL, 0)), 3u);
}

TEST_F(ObraMateriales, CadaTablaSeHaceConLaSerieDeSuMaterial)
{
    crea({1});
    const datosRes_t &d = o.datosRes;
    // Each row pairs a table with the material whose series it must follow. Vertical wall bars go
    // with the column bar steel but horizontal ones with the column stirrup steel, and the two
    // foundation tables in the list carry opciones 1.
    struct {
        const tabla_armado_t *t;
        int clase;
        char tipo;
        const material_t *m;
        int opciones;
    } casos[] = {
        {d.tablaPil, TABLA_PILARES, 0, &o.acero_barras_pilares, 0},
        {d.tablaPantV, TABLA_PANTALLA, 'V', &o.acero_barras_pilares, 0},
        {d.tablaPantH, TABLA_PANTALLA, 'H', &o.acero_estr_pilares, 0},
        {d.tablaLosasInf, TABLA_LOSAS, 'I', &o.acero_inf_losas, 0},
        {d.tablaLosasCimSup, TABLA_LOSAS, 'S', &o.acero_sup_losas_cimentacion, 1},
        {d.tablaRetiInf, TABLA_RETI, 'I', &o.acero_inf_forjados, 0},
        {d.tablaAbacosSup, TABLA_ABACOS, 'S', &o.acero_sup_forjados, 0},
        {d.tablaUniSup, TABLA_UNIDIR, 'S', &o.acero_sup_forjados, 0},
        {d.tablaPunzCim, TABLA_PUNZ, 0, &o.acero_punzonamiento_cimentacion, 1},
    };
    for (const auto &c : casos) {
        ASSERT_NE(c.t, nullptr);
        EXPECT_EQ(c.t->clase, c.clase);
        EXPECT_EQ(c.t->tipo, c.tipo);
        EXPECT_EQ(tab_serie(c.t), c.m->serie);
        EXPECT_EQ(c.t->opciones, c.opciones);
    }
    // A column table depends on two steels: tab_serie gives the series of the bars and
    // tab_serie_estr that of the stirrups.
    EXPECT_EQ(tab_serie_estr(d.tablaPil), o.acero_estr_pilares.serie);
    // Beam series: nine tables in order, the foundation list flagged.
    const serie_vigas_t &n = d.VigasNormales.serie[0], &c = d.VigasCimentacion.serie[0];
    const int clases[SV_NUM_TABLAS] = {TABLA_MONTAJE, TABLA_MONTAJE, TABLA_VIGAS_INF, TABLA_VIGAS_SUP, TABLA_VIGAS_SUP,
                                       TABLA_VIGAS_SUP, TABLA_VIGAS_SUP, TABLA_VIGAS_ESTR, TABLA_VIGAS_PIEL};
    // Options expected in the normal list, by table position. The foundation list has the same
    // values with bit 0 added: position 3 goes from 6 to 7, and position 0 from 0 to 1.
    const int opciones[SV_NUM_TABLAS] = {0, 2, 0, 6, 4, 2, 0, 0, 0};
    for (int k = 0; k < SV_NUM_TABLAS; k++) {
        ASSERT_NE(n.tabla[k], nullptr);
        EXPECT_EQ(n.tabla[k]->clase, clases[k]) << k;
        EXPECT_EQ(n.tabla[k]->opciones, opciones[k]) << k;
        EXPECT_EQ(c.tabla[k]->opciones, opciones[k] | 1) << k;
    }
    EXPECT_EQ(n.valor, OBRA_VALOR_SERIE_VIGAS);
    EXPECT_EQ(tab_serie_estr(n.tabla[SV_TABLA_MONTAJE]), n.acero_estr_vigas.serie);
    EXPECT_NE(d.opcPil, nullptr);
    EXPECT_NE(d.opcVigas, nullptr);
    EXPECT_NE(d.opcPanyos, nullptr);
    EXPECT_TRUE(opciones_muros_de(d.opcMurFab, o.normaHorm));
    EXPECT_EQ(obra_momentos_minimos_obra(&o), &d.opcPanyos->momentos_minimos_obra);
    // A job without panel options (or none at all) has no minimum moments.
    opcPanyos_t *opc = o.datosRes.opcPanyos;
    // The options are only detached for this check and put back below, so that TearDown works on a
    // complete job and the block is not lost.
    o.datosRes.opcPanyos = nullptr;
    EXPECT_EQ(obra_momentos_minimos_obra(&o), nullptr);
    o.datosRes.opcPanyos = opc;
    EXPECT_EQ(obra_momentos_minimos_obra(nullptr), nullptr);
}

TEST_F(ObraMateriales, SinFicherosDeTablasLasTablasQuedanVaciasTrasSuAviso)
{
    // No installed table of code 1 on the drive.
    for (const auto &f : std::filesystem::directory_iterator(unidad.en("usr/VELK/CONFIG")))
        if (f.path().extension() == ".N01" && f.path().filename().string().rfind("DATMATER", 0) != 0 &&
            f.path().filename().string().rfind("ACERO", 0) != 0)
            std::filesystem::remove(f.path());
    // The counter keeps growing, so the notices of crea are found by difference. The files must be
    // gone before crea, which is when the tables are read. Those whose names start with DATMATER
    // or ACERO stay, as the job still needs its materials.
    const int antes = plat_caja_num_mostradas();
    crea({1});
    EXPECT_EQ(o.datosRes.tablaPil, nullptr);
    EXPECT_EQ(o.datosRes.tablaUniSup, nullptr);
    for (int k = 0; k < SV_NUM_TABLAS; k++) EXPECT_EQ(o.datosRes.VigasNormales.serie[0].tabla[k], nullptr);
    // One notice for each table that could not be made: nine for each of the two beam series, plus
    // 14 for the other tables, 32 in all.
    EXPECT_EQ(plat_caja_num_mostradas() - antes, 14 + 2 * SV_NUM_TABLAS);
    for (int i = antes; i < plat_caja_num_mostradas(); i++)
        EXPECT_NE(std::string(plat_caja_mostrada(i)->texto).find("No hay tablas de armado definidas para"),
                  std::string::npos);
}

TEST_F(ObraMateriales, CambiarLaNormaDeHormigonDaLosDefectosDeLaNuevaATodo)
{
    Internacional.norma = 1;
    crea({1, 2, 1});
    // Move every concrete and steel off its default first.
    for (uint16_t p = 0; p < o.numPlantas; p++) {
        // Relies on the concrete list having an entry after the default one. Without this move,
        // the checks on default names could pass even if the code change left the floors
        // untouched.
        obra_cambia_material(&o.planta[p].horm_pilares_y_pantallas, (uint16_t)(DatMater.hormDefecto + 1));
        obra_cambia_material(&o.planta[p].horm_adicional, (uint16_t)(DatMater.hormDefecto + 1));
    }
    serie_vigas_t *s = obra_serie_vigas(0, FALSO, &o);
    // Picks a steel that is never the default: index 0 when the default is another one, index 1
    // when the default is 0.
    obra_cambia_material(&s->acero_neg_vigas, (uint16_t)(DatMater.aceroDefecto == 0 ? 1 : 0));
    obra_cambia_material(&o.horm_forjados, (uint16_t)(DatMater.hormDefecto + 1));
    INVARIANTES(o);
    // The passes are chained: the first goes from code 1 to 3 with the materials moved off their
    // defaults, the second from 3 to 5 with the job as the first left it.
    for (int32_t norma : {3, 5}) {
        obra_cambia_norma_hormigon(&o, norma);
        SCOPED_TRACE(norma);
        INVARIANTES(o);
        // The expected values below are read from DatMater, so they mean nothing unless the record
        // already holds the new code; hence an ASSERT.
        ASSERT_EQ(DatMater.normaHorm, norma);
        EXPECT_EQ(o.normaHorm, norma);
        // Taken again in each pass, after the change, because the default and its name belong to
        // the code just loaded.
        const char *defecto = DatMater.hormigon[DatMater.hormDefecto].nombre;
        EXPECT_STREQ(o.horm_forjados.nombre, defecto);
        for (uint16_t p = 0; p < o.numPlantas; p++) {
            EXPECT_STREQ(o.planta[p].horm_pilares_y_pantallas.nombre, defecto);
            EXPECT_STREQ(o.planta[p].horm_adicional.nombre, defecto);
        }
        // The inner loop walks the steels as if they were an array, from acero_pos_vigas to
        // acero_estr_vigas. It needs these members of serie_vigas_t to stay adjacent and all of
        // type material_t.
        for (const lista_series_vigas_t *l : {&o.datosRes.VigasNormales, &o.datosRes.VigasCimentacion})
            for (const material_t *m = &l->serie[0].acero_pos_vigas; m <= &l->serie[0].acero_estr_vigas; m++) {
                EXPECT_EQ(m->indice, DatMater.aceroDefecto);
                EXPECT_STREQ(m->nombre, DatMater.acero[DatMater.aceroDefecto].nombre);
            }
        EXPECT_EQ(o.datosRes.numSeries, DatMater.numSeries);
        EXPECT_TRUE(opciones_muros_de(o.datosRes.opcMurFab, norma)) << norma;
    }
}

TEST_F(ObraMateriales, ElCambioDeNormaEligeLosGruposDeCombinacionUnicos)
{
    // The library is filled before crea so that the job finds these groups when it is created: a
    // single one for concrete, and three for each of the other two kinds.
    prueba_grupos_cmb(CMB_HORMIGON, 1);
    prueba_grupos_cmb(CMB_DESPLAZAM, 3);
    prueba_grupos_cmb(CMB_ACERO_CON, 3);
    crea({1});
    // Choice 2 is valid among three groups, so the 0 expected later for displacements can only
    // come from the code change.
    o.datosCalc->grupoCmbDesplazam = 2;
    o.datosCalc->grupoCmbAceroCon = 2;
    obra_cambia_norma_hormigon(&o, 2);
    EXPECT_EQ(o.datosCalc->grupoCmbHormigon, 1);
    EXPECT_EQ(o.datosCalc->grupoCmbDesplazam, 0);   // cleared, more than one to choose from
    EXPECT_EQ(o.datosCalc->grupoCmbAceroCon, 2);   // governed by the cold-formed steel code
}

TEST_F(ObraMateriales, LaDescripcionPorDefectoDeLaSerieCeroNoSeGuarda)
{
    crea({1});
    lista_series_vigas_t *l = &o.datosRes.VigasNormales;
    // Read while the series has no description of its own. The caller owns the text returned, so
    // this one is kept for the comparisons and freed at the end.
    char *defecto = obra_descripcion_serie(l, 0);
    EXPECT_STREQ(defecto, "Serie general");
    struct {
        const char *nombre;
        const char *guardado;
    } casos[] = {{"Serie general", nullptr}, {"serie general", "serie general"}, {nullptr, nullptr}, {"Otra", "Otra"}};
    // The cases run in order on the same series. The comparison with the default is
    // case-sensitive, so "serie general" is stored, and the NULL after it must then remove a
    // stored text, not just leave an empty one.
    for (const auto &c : casos) {
        obra_pon_descripcion_serie(l, 0, c.nombre);
        if (c.guardado == nullptr)
            EXPECT_EQ(l->serie[0].descripcion, nullptr) << (c.nombre ? c.nombre : "NULL");
        else
            EXPECT_STREQ(l->serie[0].descripcion, c.guardado);
        char *d = obra_descripcion_serie(l, 0);
        EXPECT_STREQ(d, c.guardado != nullptr ? c.guardado : defecto);
        cad_libera(d);
    }
    cad_libera(defecto);
}

// The mode's drop of the calculation, as the program registers it.
static void deja_sin_calculo(obra_t *obra)
{
    // Counts every call, even for a job with no calculation to release.
    prueba_descalculos++;
    if (obra->calculada) obra_libera_calculo(obra);
}

TEST_F(ObraMateriales, LaNormaDePruebaEligeLosGruposDeHormigon)
{
    // Starts from a copy of the registered services so that replacing one leaves the others in
    // force.
    entpil_servicios_t s = *entpil_servicios();
    s.dgcalc_borra_calculo = deja_sin_calculo;
    entpil_registra_servicios(&s);
    // the library of the test alone, without the installation's groups
    std::filesystem::remove_all(unidad.en("usr/VELK/BRALDEN/COMBS"));
    crea({1});
    // A minimal calculation: the flag and two zeroed blocks from the program's own allocator, so
    // that the drop has something to release.
    o.calculada = CIERTO;
    o.calcCim = (calc_grupo_t *)mem_calloc(1, sizeof(calc_grupo_t));
    o.grupo[0].calc = (calc_grupo_t *)mem_calloc(1, sizeof(calc_grupo_t));
    // No concrete group in the library: FALSO, but the code has changed
    // and the calculation is dropped (by the mode's service).
    prueba_descalculos = 0;
    EXPECT_FALSE(obra_pon_norma_hormigon_prueba(2, &o));
    EXPECT_EQ(o.normaHorm, 2);
    EXPECT_EQ(prueba_descalculos, 1);
    EXPECT_EQ(o.calculada, FALSO);
    prueba_grupos_cmb(CMB_HORMIGON, 2);
    obcmb_abre_grupos(&o, CIERTO, CIERTO, CIERTO, CIERTO, CIERTO);   // the library read again
    // The code is already 2 here, so the result tells whether a concrete group could be chosen,
    // not whether the code changed. With two groups in the library the first is taken.
    EXPECT_TRUE(obra_pon_norma_hormigon_prueba(2, &o));
    EXPECT_EQ(o.datosCalc->grupoCmbHormigon, 1);
    EXPECT_EQ(o.datosCalc->grupoCmbDesplazam, 1);
    EXPECT_EQ(o.datosCalc->numTipos[0], 1);
}

TEST_F(ObraMateriales, LasOtrasNormasCambianSusRanuras)
{
    crea({1});
    obra_cambia_norma_acero_conf(&o, 2);
    EXPECT_EQ(DatMater.normaAceroConf, 2);
    EXPECT_STREQ(o.acero_perfiles_conf_pilares.nombre, DatMater.aceroPerfilConf[DatMater.aceroPerfilConfDefecto].nombre);
    obra_cambia_norma_acero_lam_y_piezas(&o, 2);
    EXPECT_EQ(DatMater.normaAceroLam, 2);
    EXPECT_EQ(o.acero_perfiles_lam_pilares.indice, DatMater.acero_laminado_defecto);
    EXPECT_EQ(o.normaAceroLam, 2);
    char *n = obra_nombre_material(&o.acero_pernos_anclaje);
    EXPECT_STREQ(n, o.acero_pernos_anclaje.nombre);
    cad_libera(n);
    // m starts uninitialised, so the copy must fill it without releasing earlier contents. It gets
    // its own name, and freeing it leaves the job's material intact.
    material_t m;
    obra_copia_material(&m, &o.horm_forjados);
    EXPECT_NE(m.nombre, o.horm_forjados.nombre);
    obra_libera_material(&m, MAT_HORMIGON);
    EXPECT_EQ(m.indice, OBRA_NINGUNO);
    EXPECT_EQ(m.nombre, nullptr);
    double gamma, fck, Ec;
    EXPECT_EQ(obra_datos_hormigon(CIERTO, &o, &gamma, &fck, &Ec), o.horm_forjados_cimentacion.indice);
    EXPECT_EQ(fck, DatMater.hormigon[o.horm_forjados_cimentacion.indice].fck);
}

// Each of the four lists of a beam series follows its own steel; a series
// past the list is refused with every list NULL.
TEST_F(ObraMateriales, LasCuatroListasDeDiametrosDeUnaSerieDeVigas)
{
    crea({1, 2});
    ASSERT_GE(o.datosRes.numSeries, 1);
    for (BOOL cim : {FALSO, CIERTO}) {
        serie_vigas_t *s = obra_serie_vigas(0, cim, &o);
        ASSERT_NE(s, nullptr);
        const uint16_t n = o.datosRes.numSeries;
        // Different series for the four steels where the job has them.
        s->acero_pos_vigas.serie = 0;
        s->acero_neg_vigas.serie = (uint16_t)(1 % n);
        s->acero_montaje_vigas.serie = (uint16_t)(2 % n);
        s->acero_estr_vigas.serie = (uint16_t)(3 % n);
        s->acero_alma_vigas.serie = (uint16_t)(4 % n);
        diametros_serie_vigas_t d = obra_diametros_serie_vigas(&o, 0, cim);
        EXPECT_EQ(d.inferior, &o.datosRes.serie[0]);
        EXPECT_EQ(d.superior, &o.datosRes.serie[1 % n]);
        EXPECT_EQ(d.superior_2, &o.datosRes.serie[2 % n]);
        EXPECT_EQ(d.estribos, &o.datosRes.serie[3 % n]);
        EXPECT_EQ(d.inferior, obra_diametros_pos_vigas(&o, 0, cim));
        EXPECT_EQ(d.estribos, obra_diametros_estr_vigas(&o, 0, cim));
        // Back to the series' own steels for the invariants.
        s->acero_pos_vigas.serie = DatMater.acero[s->acero_pos_vigas.indice].serie;
        s->acero_neg_vigas.serie = DatMater.acero[s->acero_neg_vigas.indice].serie;
        s->acero_montaje_vigas.serie = DatMater.acero[s->acero_montaje_vigas.indice].serie;
        s->acero_estr_vigas.serie = DatMater.acero[s->acero_estr_vigas.indice].serie;
        s->acero_alma_vigas.serie = DatMater.acero[s->acero_alma_vigas.indice].serie;

        // fuera is the first index past the end. Reports add up over the loop, so the same
        // assertion text is counted once after the normal list and twice after the foundation one.
        ignora_informes();
        uint16_t fuera = cim ? o.datosRes.VigasCimentacion.numSeries : o.datosRes.VigasNormales.numSeries;
        d = obra_diametros_serie_vigas(&o, fuera, cim);
        EXPECT_EQ(informes("serieVigas < series->numSeries"), cim ? 2 : 1);
        EXPECT_EQ(d.inferior, nullptr);
        EXPECT_EQ(d.superior, nullptr);
        EXPECT_EQ(d.superior_2, nullptr);
        EXPECT_EQ(d.estribos, nullptr);
    }
}

namespace {

// Two steel columns whose plates were chosen under the code loaded now: a
// change of the rolled-steel code gives both the new code's default plate
// and bolt steels and the bolt steel's default anchorage, with one warning
// for the two; the rest of each plate stays.
TEST_F(ObraMateriales, CambiarLaNormaDeAceroDaLosAcerosPorDefectoALasPlacas)
{
    crea({1});
    // Always a code different from the loaded one: 3 when that is 2, otherwise 2.
    const int32_t antes = DatMater.normaAceroLam, despues = antes == 2 ? 3 : 2;
    const uint16_t serie = prueba_anyade_serie_por_defecto(&o.datosRes.series_perfiles, DEFPERF_ANGULAR_LAMINADO, "L");
    for (double x : {0.0, 5.0}) {
        pilar_t p;
        obra_pilar_defecto(&o, &p);
        // The default piece of each storey is released before the steel one takes its place;
        // otherwise it would be lost.
        for (uint16_t k = 0; k < p.numPlantas; k++) {
            descpiez_libera(p.planta[k].pieza, NULL);
            p.planta[k].pieza = prueba_pieza_acero(o.datosRes.series_perfiles, serie, 0);
        }
        placa_t *placa = datancl_crea_placa_por_defecto();
        placa->posicion_x_perfil = DATANCL_PERFIL_BORDE_POSITIVO;
        placa->disposicion_placa = DATANCL_PLACA_ELEVADA;
        placa->distancia_superficie_cimentacion = 0.05;
        p.dat_placa_anclaje = datancl_crea(placa, FALSO, 0.0, 0.0);
        obra_inserta_pilar(&o, &p, prueba_anyade_punto(o.puntos, x, 0.0));
        obra_libera_pilar(&p, NULL);
    }
    int avisos = 0;
    for (const std::string &t : prueba_informes([&] { obra_cambia_norma_acero_lam_y_piezas(&o, despues); }))
        avisos += t.find("norma de acero laminado") != std::string::npos ? 1 : 0;
    EXPECT_EQ(avisos, 1);
    ASSERT_EQ(DatMater.normaAceroLam, despues);
    for (uint16_t i = 0; i < o.numPilares; i++) {
        const placa_t *p = o.pilar[i].dat_placa_anclaje->placa;
        ASSERT_NE(p, nullptr);
        // The steel indices only have meaning within the code they were chosen under, so
        // norma_indices must change together with them.
        EXPECT_EQ(p->norma_indices, despues);
        EXPECT_EQ(p->indice_acero_placa, DatMater.acero_laminado_defecto);
        EXPECT_EQ(p->indice_acero_pernos, DatMater.acero_pernos_anclaje_defecto);
        EXPECT_TRUE(datancl_comprueba_placa(p));
        EXPECT_EQ(p->posicion_x_perfil, DATANCL_PERFIL_BORDE_POSITIVO);
        EXPECT_EQ(p->distancia_superficie_cimentacion, 0.05);
    }
}

}  // namespace

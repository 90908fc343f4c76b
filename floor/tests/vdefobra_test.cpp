// Tests of the floor program's job data: group and floor numbering, the
// active floor, the data for loading a group, slab materials, covers and
// minimum dimensions.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "bigpilar.h"
#include "obra.h"
#include "obramat.h"
#include "obranom.h"
#include "prueba_planta.h"
#include "vdefobra.h"
#include "velkstr.h"

// Number of reports f showed (each answered with Ignore).
static int cuenta_informes(const std::function<void()> &f) { return (int)prueba_informes(f).size(); }

class VdefObra : public PruebaPlanta {
protected:
    void SetUp() override
    {
        PruebaPlanta::SetUp();   // groups of 1 and 3 floors
        anyade_grupo(2);         // floors 5 and 6
        vdefObra.grupo[1].valor_1 = 0.254;
        vdefObra.planta[1].altura = 3.5;
        vdef_anota_obra_abierta();
        vdef_asigna_posicion_planta_activa(0);
    }
    void TearDown() override
    {
        vdef_asigna_posicion_planta_activa(0);
        PruebaPlanta::TearDown();
    }
};

TEST_F(VdefObra, PrimeraUltimaYNumeroDePlantasDeCadaGrupo)
{
    struct {
        uint16_t ngr, primera, ultima, num;
    } casos[] = {{0, 0, 0, 1}, {1, 1, 1, 1}, {2, 2, 4, 3}, {3, 5, 6, 2}};
    for (auto &c : casos) {
        SCOPED_TRACE(c.ngr);
        EXPECT_EQ(cuenta_informes([&] { EXPECT_EQ(vdef_primera_planta_grupo(c.ngr), c.primera); }), 0);
        EXPECT_EQ(vdef_ultima_planta_grupo(c.ngr), c.ultima);
        EXPECT_EQ(vdef_numplantas_grupo(c.ngr), c.num);
        EXPECT_EQ(vdef_planta_activa_grupo(c.ngr), c.ultima);   // no active position: the last floor
    }
    EXPECT_EQ(vdef_numplantas_grupo(4), 2);   // numGrupos + 1
}

TEST_F(VdefObra, PosicionActivaDentroDelGrupo)
{
    vdef_asigna_posicion_planta_activa(2);
    EXPECT_EQ(vdef_planta_activa_grupo(2), 3);
    EXPECT_EQ(vdef_planta_activa_grupo(3), 6);
    vdef_asigna_posicion_planta_activa(3);   // past the two floors of group 3
    EXPECT_EQ(cuenta_informes([] { vdef_planta_activa_grupo(3); }), 1);
}

// A group out of range is reported and answered as group 0, never read
// past the job's groups.
TEST_F(VdefObra, GrupoFueraDeRangoContestaComoElGrupoCero)
{
    EXPECT_EQ(cuenta_informes([] {
                  EXPECT_EQ(vdef_primera_planta_grupo(9), 0);
                  EXPECT_EQ(vdef_ultima_planta_grupo(9), 0);
                  EXPECT_EQ(vdef_planta_activa_grupo(9), 0);
                  vdef_datos_grupo(9);
              }),
              4);
    EXPECT_EQ(vdef_datos_grupo_actual()->numPlantas, 1);
    EXPECT_EQ(vdef_datos_grupo_actual()->canto_cm, 0);
    EXPECT_EQ(cuenta_informes([] { EXPECT_EQ(vdef_numplantas_grupo(5), 2); }), 1);   // past numGrupos + 1
}

TEST_F(VdefObra, DatosDeCargaDeUnGrupo)
{
    vdef_datos_grupo(2);
    EXPECT_EQ(vdef_datos_grupo_actual()->numPlantas, 3);
    EXPECT_EQ(vdef_datos_grupo_actual()->canto_cm, 25);   // 0.254 to whole centimetres
    EXPECT_EQ(cantoPlb2, 25);
    char *n = obra_nombre_grupo(&vdefObra, 2);
    EXPECT_STREQ(vdef_datos_grupo_actual()->nombre, n);
    cad_libera(n);
    vdef_datos_grupo(0);
    EXPECT_EQ(vdef_datos_grupo_actual()->numPlantas, 1);
    EXPECT_EQ(cantoPlb2, 0);
    n = obra_nombre_cimentacion(&vdefObra);
    EXPECT_STREQ(vdef_datos_grupo_actual()->nombre, n);
    cad_libera(n);
}

TEST_F(VdefObra, AlturasDePlanta)
{
    EXPECT_EQ(vdef_altura_planta(0), 0.0);
    EXPECT_EQ(vdef_altura_planta(2), 3.5);
    EXPECT_EQ(vdef_altura_planta_superior(1), 3.5);
    EXPECT_EQ(vdef_altura_planta(7), 0.0);
}

TEST_F(VdefObra, ListaConVigasIgnoraLosTiposEspeciales)
{
    planta();
    apoyo_t *a = apoyo(APO_NADA, 0, 0), *b = apoyo(APO_NADA, 5, 0);
    viga(VTIPO_6, 0.0, {a, b});
    viga(VPIL_PANTALLA, 0.3, {a, b});
    EXPECT_FALSE(vi_lista_con_vigas(pl_->vigas));
    viga(VPLANA, 0.3, {a, b});
    EXPECT_TRUE(vi_lista_con_vigas(pl_->vigas));
}

TEST_F(VdefObra, MaterialDeLosasPorTipoYCara)
{
    // Give every slot its position as index, so that the answer names the slot.
    material_t *m[] = {&vdefObra.acero_inf_losas, &vdefObra.acero_sup_losas, &vdefObra.acero_punzonamiento,
                       &vdefObra.acero_inf_losas_cimentacion, &vdefObra.acero_sup_losas_cimentacion,
                       &vdefObra.acero_punzonamiento_cimentacion, &vdefObra.acero_inf_forjados,
                       &vdefObra.acero_sup_forjados};
    uint16_t guardado[8];
    for (int i = 0; i < 8; i++) {
        guardado[i] = m[i]->indice;
        m[i]->indice = (uint16_t)(6 + i);
    }
    struct {
        uint8_t tipo;
        char IoS;
        int registro;   // -1 refused
    } casos[] = {{0, 'I', 6},  {0, 'S', 7},  {0, 0, 8},   {4, 'I', 6},  {1, 'I', 9},   {5, 0, 11}, {2, 'I', 12},
                 {2, 'S', 13}, {2, 0, -1},   {3, 'S', 13}, {3, 'I', -1}, {0, 'X', -1}, {6, 'I', -1}};
    for (auto &c : casos) {
        SCOPED_TRACE(testing::Message() << (int)c.tipo << " " << (int)c.IoS);
        uint16_t r = 0;
        const int n = cuenta_informes([&] { r = vdef_indice_acero_losas(c.tipo, c.IoS); });
        if (c.registro >= 0) {
            EXPECT_EQ(r, c.registro);
        }
        EXPECT_EQ(n, c.registro >= 0 ? 0 : 1);
    }
    for (int i = 0; i < 8; i++) m[i]->indice = guardado[i];
}

TEST_F(VdefObra, SeparacionMinimaDeBarrasPorNorma)
{
    for (int n = 1; n <= 7; n++) {
        vdef_asigna_sep_min_barras(n);
        EXPECT_EQ(sepMinBarras, (n == 6 || n == 7) ? 0.025 : 0.02) << n;
    }
    EXPECT_EQ(cuenta_informes([] { vdef_asigna_sep_min_barras(8); }), 1);
    EXPECT_EQ(sepMinBarras, 0.025);   // unchanged after the report
    vdef_asigna_sep_min_barras(1);
}

// The job's series hold the diameters 6 to 32 mm in every list and covers
// of 2 cm; hand-computed from those.
TEST_F(VdefObra, RecubrimientosYDimensionesMinimas)
{
    tablaArm_t t = prueba_opciones_losas_guardadas(vdefObra.normaHorm);
    t.recub_losas[0] = 3.0;
    t.recub_losas[1] = 2.5;
    t.recub_losas_cim[0] = 5.0;
    t.recub_losas_cim[1] = 4.0;
    tabarmlo_graba_opciones(&t, vdefObra.normaHorm);
    vdefObra.datosRes.opcVigas->recubrimiento_cimentacion[0] = 4.0;
    vdef_asigna_sep_min_barras(1);
    vdef_calcula_recubrimientos();
    EXPECT_DOUBLE_EQ(vdef_recubrimiento_mecanico(2, FALSO), 2 + 0.6 + 1.6);
    EXPECT_DOUBLE_EQ(vdef_recubrimiento_mecanico(1, FALSO), 2 + 0.6 + 1.6);
    EXPECT_DOUBLE_EQ(vdef_recubrimiento_mecanico(2, CIERTO), 4 + 0.6 + 1.6);
    double cv, av, cl;
    vdef_dimensiones_minimas(FALSO, &cv, &av, &cl);
    EXPECT_DOUBLE_EQ(cv, 2 + 2 + 1.2 + (6 + 20 + 6) / 10.0);
    EXPECT_DOUBLE_EQ(av, 4 + 1.2 + 0.6);
    EXPECT_DOUBLE_EQ(cl, 3 + 2.5 + 2.5);
    vdef_dimensiones_minimas(CIERTO, NULL, &av, &cl);
    EXPECT_DOUBLE_EQ(cl, 5 + 4 + 4);
    EXPECT_DOUBLE_EQ(vdef_primer_valor_losas(), 3.0);
    EXPECT_EQ(vdef_canto_viga_pretensada_min(), 0.0);   // no prestressed families
    // Design code 6: bars 25 mm apart in the minimum depth.
    vdef_asigna_sep_min_barras(6);
    vdef_calcula_recubrimientos();
    vdef_dimensiones_minimas(FALSO, &cv, NULL, NULL);
    EXPECT_DOUBLE_EQ(cv, 2 + 2 + 1.2 + (6 + 25 + 6) / 10.0);
    vdef_asigna_sep_min_barras(1);
    EXPECT_EQ(cuenta_informes([] {
                  EXPECT_EQ(vdef_recubrimiento_mecanico(0, FALSO), 0.0);
                  EXPECT_EQ(vdef_recubrimiento(3, FALSO, &vdefObra), 0.0);
              }),
              2);
}

// The column records of a group: one for every column line that stands in
// it, the line that starts and ends in the group left out (it only has its
// foot there); a group above the job's
// is reported and adds none.
TEST_F(VdefObra, PilaresDeUnGrupo)
{
    obra_t *o = &vdefObra;
    const uint16_t antes = o->numPilares;
    o->pilar = (pilar_t *)mem_realloc(o->pilar, (antes + 3u) * sizeof(pilar_t));
    memset(&o->pilar[antes], 0, 3 * sizeof(pilar_t));
    o->pilar[antes].gpi = 2, o->pilar[antes].gpf = 2;       // only its foot in group 2
    o->pilar[antes + 1].gpi = 0, o->pilar[antes + 1].gpf = 3;
    o->pilar[antes + 2].gpi = 1, o->pilar[antes + 2].gpf = 2;
    o->numPilares = (uint16_t)(antes + 3);
    struct Caso {
        uint16_t ngr;
        std::vector<uint16_t> lineas;
    } casos[] = {{2, {(uint16_t)(antes + 2), (uint16_t)(antes + 3)}}, {3, {(uint16_t)(antes + 2)}}};
    for (const Caso &c : casos) {
        lista_t *l = l_crear();
        vdef_pilares_grupo(c.ngr, l);
        std::vector<uint16_t> lineas;
        for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l)) {
            const bigpilar_t *bp = (const bigpilar_t *)l_dato(n);
            lineas.push_back(bp_glpilar(bp));
        }
        EXPECT_EQ(lineas, c.lineas) << c.ngr;
        l_destruir_con_datos(bp_libera_lista, l);
    }
    lista_t *l = l_crear();
    EXPECT_EQ(cuenta_informes([&] { vdef_pilares_grupo(9, l); }), 1);
    EXPECT_TRUE(l_vacia(l));
    l_destruir(l);
    o->numPilares = antes;
}

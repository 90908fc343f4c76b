// Tests of the check of columns and shear walls carried by wall-like beams
// before a calculation: the descent rule, and one column line and one shear
// wall over three groups with the beams of each group as the tables give
// them.
#include "cpimu.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "apoyo.h"
#include "bigpilar.h"
#include "obragrup.h"
#include "geoobra.h"
#include "pantuni.h"
#include "plantesp.h"
#include "prueba_floorprog_obra.h"
#include "prueba_planta.h"
#include "textuni.h"
#include "vdefobra.h"
#include "velkmsg.h"
#include "velkstr.h"

namespace {

TEST(CpimuRegla, ElEstadoSoloSube)
{
    struct caso {
        std::vector<int> codigos;   // from the top group down
        bool pasa;
    } casos[] = {
        {{1, 1, 2}, true},   // rising only
        {{1, 2, 1}, false},  // an ordinary beam below a type-7 carrier
        {{3, 0, 0}, true},   // only shear-wall beams below
        {{3, 1}, false},
        {{1, 0, 1}, true},   // state 1 never forbids
        {{2, 3, 0}, true},
        {{2, 3, 2}, false},
    };
    for (const caso &c : casos) {
        int estado = 0;
        bool pasa = true;
        for (int k : c.codigos) pasa = pasa && cpimu_comprueba_codigo(k, &estado);
        EXPECT_EQ(pasa, c.pasa) << ::testing::PrintToString(c.codigos);
    }
}

class Cpimu : public PruebaPlanta {
protected:
    void SetUp() override
    {
        PruebaPlanta::SetUp();   // groups 0 to 2
        anyade_grupo(1);         // and 3
        msg_selecciona_catalogo(TU_CATALOGO_UNIDIR, 1);
        prueba_fp_grupos_en_selector(grupos_);
        // Column line P1 over groups 1 to 3.
        vdefObra.pilar = (pilar_t *)mem_calloc(1, sizeof(pilar_t));
        vdefObra.numPilares = 1;
        pilar_t *p = &vdefObra.pilar[0];
        p->ref = cad_duplica("P1");
        p->cimentacion_o_apeo = 'C';
        p->gpi = 1;
        p->gpf = 3;
        obra_plantas_de_grupos(&vdefObra, 1, 3, &p->primeraPlanta, &p->numPlantas);
        p->planta = (planta_pilar_t *)mem_calloc(p->numPlantas, sizeof(planta_pilar_t));
        for (uint16_t k = 0; k < p->numPlantas; k++) {
            p->planta[k].tramos.numTramos = 1;
            p->planta[k].tramos.tramo = (tramo_pilar_t *)mem_calloc(1, sizeof(tramo_pilar_t));
        }
    }
    // New floors in the selector for groups 1 to 3, a record of P1 in each.
    void plantas_nuevas()
    {
        for (uint16_t g = 1; g <= 3; g++) {
            ple_borra_grupo(g);
            grupos_[g] = pl_crea(NULL, NULL, NULL, "G", 1, 0.0, 0.3, NULL, NULL, NULL, l_crear(), g, &vdefObra);
            ple_asigna_grupo(grupos_[g], g);
            bigpilar_t *bp = (bigpilar_t *)mem_calloc(1, sizeof(bigpilar_t));
            bp->glpilar = 1;
            bp->nplanta = -1;
            l_insertar_cola(bp, grupos_[g]->pilares);
            pilares_[g] = bp;
        }
    }
    void TearDown() override
    {
        unsetenv("MUROS_CORRECTOS");
        ple_termina();
        msg_selecciona_catalogo(NULL, -1);
        PruebaPlanta::TearDown();
    }
    // A beam of the given type from the column at group g to a free end.
    viga_t *viga_en(uint16_t g, tipoViga_t tipo)
    {
        pl_ = grupos_[g];
        return viga(tipo, 0.3, {ap_crea(APO_PILAR, p_crea(0, 0), pilares_[g]), apoyo(APO_NADA, 5, 0)}, 0.5);
    }
    std::string mensajes(BOOL *pasa)
    {
        const std::filesystem::path lst = unidad.en("usr/VELK/BRALDEN/MENSAJES.LST");
        std::filesystem::remove(lst);
        unidad.pon("VELKTEST", "1");
        *pasa = cpimu_pilares_y_pantallas_con_muros_correctos(&vdefObra);
        unidad.quita("VELKTEST");
        return std::filesystem::exists(lst) ? UnidadPrueba::lee(lst) : "";
    }
    // A case of the tables: the beam of each group, whether the beam of
    // group 2 is marked fixed at the element, whether the job passes.
    struct caso {
        const char *nombre;
        tipoViga_t tipos[3];   // groups 3, 2, 1
        bool empotrada;
        bool pasa;
    };
    // The check run: it passes with no box, or fails with one box naming
    // the element (elemento) and group 2.
    void comprueba(const caso &c, const char *elemento)
    {
        BOOL pasa = CIERTO;
        const std::string m = mensajes(&pasa);
        EXPECT_EQ((bool)pasa, c.pasa) << m;
        if (c.pasa) {
            EXPECT_EQ(m, "");
        } else {
            EXPECT_NE(m.find(elemento), std::string::npos) << m;
            EXPECT_NE(m.find("grupo 2"), std::string::npos) << m;
        }
    }
    planta_uni_t *grupos_[4] = {};
    bigpilar_t *pilares_[4] = {};
};

TEST_F(Cpimu, ColumnaSobreVigasDeMuro)
{
    const caso casos[] = {
        {"normal bajo una viga de tipo 7", {VPLANA, VTIPO_7, VPLANA}, false, false},
        {"solo pantalla debajo", {VPLANA, VTIPO_7, VPIL_PANTALLA}, false, true},
        {"tipo 7 empotrada", {VPLANA, VTIPO_7, VPLANA}, true, true},
        {"tipo 26 sin empotrar", {VPLANA, VTIPO_26, VPLANA}, false, false},
        {"el estado solo sube", {VPLANA, VPLANA, VTIPO_7}, false, true},
    };
    for (const caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        plantas_nuevas();
        for (int k = 0; k < 3; k++) {
            viga_t *vi = viga_en((uint16_t)(3 - k), c.tipos[k]);
            if (k == 1 && c.empotrada) vi->conexionOrg = 1;
        }
        comprueba(c, "El pilar P1");
    }
    // The switch passes the job at once, whatever its floors.
    unidad.pon("MUROS_CORRECTOS", "1");
    BOOL pasa = FALSO;
    EXPECT_EQ(mensajes(&pasa), "");
    EXPECT_TRUE(pasa);
}

// A shear wall over groups 1 to 3: in each group a part of it and its wall
// beam from (10, 0) to (10, 3), with the table's beam leaving the wall
// beam's far support.  A shear wall's beams never count as fixed.
TEST_F(Cpimu, PantallaSobreVigasDeMuro)
{
    vdefObra.pilar[0].punto = prueba_anyade_punto(vdefObra.puntos, 0, 0);   // P1's own point
    prueba_pantalla_recta(&vdefObra, "M1", 10, 13, 0, 1, 3);
    ASSERT_EQ(obra_num_pantallas(&vdefObra), 1);
    cad_libera(vdefObra.pantallas->geoUsada[0].pantUsada.ref);   // the name the check gives
    vdefObra.pantallas->geoUsada[0].pantUsada.ref = cad_duplica("M1");
    const tipoViga_t NINGUNA = VPIL_PANTALLA;   // the wall beam alone
    const caso casos[] = {
        {"normal bajo una viga de tipo 7", {VPLANA, VTIPO_7, VPLANA}, false, false},
        {"tipo 7 marcada empotrada", {VPLANA, VTIPO_7, VPLANA}, true, false},
        {"solo la viga de pantalla debajo", {VPLANA, VTIPO_7, NINGUNA}, false, true},
        {"tipo 27 sin empotrar", {VPLANA, VTIPO_27, VPLANA}, false, false},
        {"el estado solo sube", {VPLANA, VPLANA, VTIPO_26}, false, true},
    };
    for (const caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        plantas_nuevas();
        for (int k = 0; k < 3; k++) {
            const uint16_t g = (uint16_t)(3 - k);
            pl_ = grupos_[g];
            bigpilar_t *parte = bp_crea_de_pantalla(NULL, 1, 1, 11.5, 0, 3.0, 0.3, 0);
            l_insertar_cola(parte, pl_pilares(pl_));
            apoyo_t *lejos = apoyo(APO_NADA, 10, 3);
            viga_t *muro = viga(VPIL_PANTALLA, 0.3, {apoyo(APO_NADA, 10, 0), lejos}, 0.5);
            if (c.tipos[k] != NINGUNA) {
                viga_t *vi = viga(c.tipos[k], 0.3, {lejos, apoyo(APO_NADA, 13, 3)}, 0.5);
                if (k == 1 && c.empotrada) vi->conexionOrg = 1;
            }
            pantalla_uni_t *paun = (pantalla_uni_t *)mem_calloc(1, sizeof(pantalla_uni_t));
            paun->npilares = 1;
            paun->pilares = (bigpilar_t **)mem_calloc(1, sizeof(bigpilar_t *));
            paun->pilares[0] = parte;
            paun->nvigas = 1;
            paun->vigas = (viga_t **)mem_calloc(1, sizeof(viga_t *));
            paun->vigas[0] = muro;
            l_insertar_cola(paun, pl_pantallas(pl_));
        }
        comprueba(c, "La pantalla M1");
    }
}

}  // namespace

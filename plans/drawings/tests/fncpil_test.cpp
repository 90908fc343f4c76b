// The column side's answers about the job, over a hand-made job of three
// groups of 1, 2 and 1 floors (floors 1; 2, 3; 4): elements in a floor range
// with the boxes of each kind, elements on the foundation, results present,
// stored beam frames.
#include "fncpil.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "cotas.h"
#include "geoobra.h"
#include "obra.h"
#include "plat_caja.h"
#include "prueba_informes.h"
#include "tplopc.h"
#include "velkstr.h"
#include "vigfich.h"

namespace {

struct Elemento {
    uint16_t gpi, gpf;
    char base;
};

class RespuestasPilares : public PruebaCatalogo {
protected:
    void SetUp() override
    {
        PruebaCatalogo::SetUp();
        grupos_.assign(3, grupo_t{});
        grupos_[0].numPlantas = 1;
        grupos_[1].numPlantas = 2;
        grupos_[2].numPlantas = 1;
        obra.numGrupos = 3;
        obra.numPlantas = 4;
        obra.grupo = grupos_.data();
        std::filesystem::create_directories(unidad.en("OBRAS"));
        obra.nombre = cad_duplica("/OBRAS/CASA.Q8E");
    }
    void TearDown() override
    {
        cad_libera(obra.nombre);
        PruebaCatalogo::TearDown();
    }
    void pon(const std::vector<Elemento> &pilares, const std::vector<Elemento> &pantallas)
    {
        pilares_.assign(pilares.size(), pilar_t{});
        for (size_t i = 0; i < pilares.size(); i++) {
            pilares_[i].gpi = pilares[i].gpi;
            pilares_[i].gpf = pilares[i].gpf;
            pilares_[i].cimentacion_o_apeo = pilares[i].base;
        }
        obra.numPilares = (uint16_t)pilares_.size();
        obra.pilar = pilares_.empty() ? NULL : pilares_.data();
        datos_.assign(pantallas.size(), pantalla_t{});
        tipos_.assign(pantallas.size(), geo_t{});
        usadas_.assign(pantallas.size(), geoUsada_t{});
        for (size_t i = 0; i < pantallas.size(); i++) {
            datos_[i].gpi = pantallas[i].gpi;
            datos_[i].gpf = pantallas[i].gpf;
            tipos_[i].pdatos = &datos_[i];
            usadas_[i].geoTipo = (uint16_t)i;
            usadas_[i].pantUsada.cimentacion_o_apeo = pantallas[i].base;
        }
        geo_ = {(uint16_t)tipos_.size(), (uint16_t)usadas_.size(), tipos_.data(), usadas_.data()};
        obra.pantallas = pantallas.empty() ? NULL : &geo_;
    }
    std::vector<std::string> cajas() const
    {
        std::vector<std::string> r;
        for (int i = 0; i < plat_caja_num_mostradas(); i++) r.push_back(plat_caja_mostrada(i)->texto);
        return r;
    }
    obra_t obra = {};
    std::vector<grupo_t> grupos_;
    std::vector<pilar_t> pilares_;
    std::vector<pantalla_t> datos_;
    std::vector<geo_t> tipos_;
    std::vector<geoUsada_t> usadas_;
    geoObra_t geo_ = {};
};

// Columns only, walls only and both, over elements on the foundation, from
// group 2, or none: the range narrowed to the floors they occupy.
TEST_F(RespuestasPilares, ElementosEnLasPlantas)
{
    const int16_t TODAS = (int16_t)USHRT_MAX;
    struct Caso {
        const char *nombre;
        std::vector<Elemento> pilares, pantallas;
        int32_t dibujar;
        int16_t plinic, plfin;
        bool ninguno;
        const char *caja;   // NULL: none
    } casos[] = {
        {"pilares desde la cimentacion", {{0, 3, 'C'}}, {}, DESPPIL_SOLO_PILARES, TODAS, TODAS, false, NULL},
        {"pilares desde el grupo 2, plantas 1 y 2", {{2, 3, 'A'}}, {}, DESPPIL_SOLO_PILARES, 1, 2, true, "msg906"},
        {"pilares desde el grupo 2, plantas 1 a 3", {{2, 3, 'A'}}, {}, DESPPIL_SOLO_PILARES, 1, 3, false, NULL},
        {"pilares hasta el grupo 2, planta 4", {{0, 2, 'C'}}, {}, DESPPIL_SOLO_PILARES, 4, 4, true, "msg906"},
        {"sin pilares", {}, {{0, 3, 'C'}}, DESPPIL_SOLO_PILARES, TODAS, TODAS, true, "msg906"},
        {"pantallas", {}, {{0, 2, 'C'}}, DESPPIL_SOLO_PANTALLAS, TODAS, TODAS, false, NULL},
        {"sin pantallas", {{0, 3, 'C'}}, {}, DESPPIL_SOLO_PANTALLAS, TODAS, TODAS, true, "msg1077"},
        {"ambos, una pantalla desde el grupo 2", {}, {{2, 3, 'A'}}, DESPPIL_AMBOS, TODAS, TODAS, false, NULL},
        {"ambos, ninguno", {}, {}, DESPPIL_AMBOS, TODAS, TODAS, true, "msg1078"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        plat_caja_reinicia();
        pon(c.pilares, c.pantallas);
        EXPECT_EQ(pil_no_hay_pilares_en_las_plantas(&obra, c.plinic, c.plfin, c.dibujar, FALSO, 0, 0) != 0, c.ninguno);
        const std::vector<std::string> v = cajas();
        ASSERT_EQ(v.size(), c.caja != NULL ? 1u : 0u);
        if (c.caja != NULL) {
            EXPECT_NE(v[0].find(c.caja), std::string::npos) << v[0];
        }
        plat_caja_reinicia();   // silent: the same answer, no box
        EXPECT_EQ(pil_no_hay_pilares_en_las_plantas(&obra, c.plinic, c.plfin, c.dibujar, CIERTO, 0, 0) != 0, c.ninguno);
        EXPECT_TRUE(cajas().empty());
    }
}

TEST_F(RespuestasPilares, ElementosQueLleganALaCimentacion)
{
    struct Caso {
        std::vector<Elemento> pilares, pantallas;
        bool llega;
    } casos[] = {
        {{{0, 3, 'A'}}, {}, true},
        {{{2, 3, 'A'}}, {}, false},
        {{{2, 3, 'C'}}, {}, true},
        {{}, {{0, 2, 'A'}}, true},
        {{}, {{1, 2, 'C'}}, true},
        {{{1, 3, 'A'}}, {{1, 2, 'A'}}, false},
        {{}, {}, false},
    };
    for (const Caso &c : casos) {
        pon(c.pilares, c.pantallas);
        EXPECT_EQ(pil_hay_pilares_a_cimentacion(&obra) != 0, c.llega) << c.pilares.size() << c.pantallas.size();
    }
    obra.con_resultados = FALSO;
    EXPECT_FALSE(pil_existe_CPU(NULL, &obra));
    obra.con_resultados = CIERTO;
    EXPECT_TRUE(pil_existe_CPU(NULL, &obra));
    obra.calculada = FALSO;
    EXPECT_FALSE(pil_existe_fichero_esfuerzos(&obra));
}

// No frame file: 2 (and none made); a file whose groups hold no frame: 3;
// a group with frames: 4.
TEST_F(RespuestasPilares, PorticosDeVigasGuardados)
{
    EXPECT_EQ(pil_existe_Ds(&obra), 2);
    char *n = vig_nombre_fichero_porticos(obra.nombre);
    ASSERT_NE(n, nullptr);
    cad_libera(n);
    ASSERT_TRUE(vig_abre_fichero_porticos(obra.nombre));
    vig_graba_num_porticos_grupo(1, 0);
    vig_cierra_fichero_porticos();
    EXPECT_EQ(pil_existe_Ds(&obra), 3);
    ASSERT_TRUE(vig_abre_fichero_porticos(obra.nombre));
    vig_graba_num_porticos_grupo(2, 3);
    vig_cierra_fichero_porticos();
    EXPECT_EQ(pil_existe_Ds(&obra), 4);
    EXPECT_FALSE(vig_hay_fichero_porticos_abierto());
}

}   // namespace

// What TRABEX answers for the steel member and plate-data services it does
// not have: the column copy of the job reaches them on a steel column and
// goes on, told once that the option is not available, instead of ending
// the program.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "descpiez.h"
#include "velkspy.h"
#include "velkstr.h"
#include "obra.h"
#include "obrapil.h"
#include "placas.h"
#include "cajas_dialogo.h"
#include "prueba_informes.h"
#include "prueba_pantalla_planta.h"
#include "unidad_trabex.h"

namespace {

const std::string NO_DISPONIBLE = "Opci\xA2n no disponible en esta versi\xA2n";

// The member and plate records are never looked into by the program's
// answers: any distinct address stands for one.
char s_miembro;
char s_placa;

pilar_t pilar_metalico()
{
    pilar_t p{};
    p.numPlantas = 1;
    p.ref = cad_duplica("P1");
    p.planta = (planta_pilar_t *)mem_calloc(1, sizeof(planta_pilar_t));
    p.planta[0].tramos.numTramos = 1;
    p.planta[0].tramos.tramo = (tramo_pilar_t *)mem_calloc(1, sizeof(tramo_pilar_t));
    p.planta[0].pieza = descpiez_crea_metalica(reinterpret_cast<miembro_metalico_t *>(&s_miembro), CIERTO);
    p.dat_placa_anclaje = reinterpret_cast<datancl_t *>(&s_placa);
    return p;
}

// The program's screen and the dialog engine's boxes, answered and read.
class TrabexAusentes : public UnidadTrabex {
protected:
    pantalla_planta_t pantalla_;
    void SetUp() override
    {
        UnidadTrabex::SetUp();
        pantalla_planta_abre(&pantalla_);
        cajas_abre();
    }
    void TearDown() override
    {
        cajas_cierra();
        pantalla_planta_cierra(&pantalla_);
        UnidadTrabex::TearDown();
    }
    std::vector<std::string> cajas_de(const std::function<void()> &f)
    {
        cajas_mostradas.clear();
        f();
        std::vector<std::string> t = cajas_mostradas;
        cajas_mostradas.clear();
        return t;
    }
};

TEST_F(TrabexAusentes, CopiarUnPilarMetalicoSigueYAvisaUnaVez)
{
    obra_t obra{};
    pilar_t origen = pilar_metalico();
    pilar_t copia{}, otra{};
    std::vector<std::string> cajas = cajas_de([&] { obra_copia_pilar(&obra, &copia, &origen); });
    // the member copy and the plate-data copy, each said once
    EXPECT_EQ(cajas.size(), 2u);
    for (const std::string &t : cajas) EXPECT_NE(t.find(NO_DISPONIBLE), std::string::npos) << t;
    ASSERT_NE(copia.planta, nullptr);
    ASSERT_NE(copia.planta[0].pieza, nullptr);
    EXPECT_EQ(descpiez_tipo(copia.planta[0].pieza), DESCPIEZ_METALICA);
    EXPECT_EQ(descpiez_piezamet(copia.planta[0].pieza), descpiez_piezamet(origen.planta[0].pieza));
    EXPECT_EQ(descpiez_traspuesta(copia.planta[0].pieza), CIERTO);
    EXPECT_EQ(copia.dat_placa_anclaje, nullptr);   // no plate data: none was made

    // A second copy, the comparison and the extent go on without a word.
    double L = 1.0, R = 1.0, B = 1.0, T = 1.0;
    BOOL iguales = FALSO;
    cajas = cajas_de([&] {
        obra_copia_pilar(&obra, &otra, &origen);
        iguales = descpiez_iguales(copia.planta[0].pieza, origen.planta[0].pieza);
        descpiez_extension(copia.planta[0].pieza, NULL, &L, &R, &B, &T);
    });
    EXPECT_EQ(cajas.size(), 2u);   // the comparison's and the extent's first word
    for (const std::string &t : cajas) EXPECT_NE(t.find(NO_DISPONIBLE), std::string::npos) << t;
    EXPECT_EQ(iguales, CIERTO);
    EXPECT_EQ(L + R + B + T, 0.0);
    cajas = cajas_de([&] { descpiez_extension(copia.planta[0].pieza, NULL, &L, &R, &B, &T); });
    EXPECT_TRUE(cajas.empty());

    obra_libera_pilar(&origen, NULL);
    obra_libera_pilar(&copia, NULL);
    obra_libera_pilar(&otra, NULL);
}

}  // namespace

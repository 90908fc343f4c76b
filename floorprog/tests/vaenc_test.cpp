// Tests of the encounter rules at columns: the current choice of each side
// from the stored defaults (a stored angle that is none of the three
// becomes 90 degrees) and the angle and flag of every choice.
#include "vaenc.h"

#include <gtest/gtest.h>

#include "defectos.h"
#include "va.h"
#include "prueba_informes.h"

namespace {

class ReglasEncuentro : public PruebaRegistro {
protected:
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        va_reinicia_encuentros();
        for (int i = 0; i < 2; i++) angulo_[i] = def_valor_real(i), indicador_[i] = def_valor_entero(i);
    }
    void TearDown() override
    {
        for (int i = 0; i < 2; i++) def_asigna_valor_real(i, angulo_[i]), def_asigna_valor_entero(i, indicador_[i]);
        va_reinicia_encuentros();
        PruebaRegistro::TearDown();
    }
    double angulo_[2] = {0, 0};
    int16_t indicador_[2] = {0, 0};
};

TEST_F(ReglasEncuentro, EleccionActualDeCadaLado)
{
    const double g = 3.14159265358979323846 / 180.0;
    struct {
        double grados;
        int16_t indicador;
        int16_t eleccion;
        double guardado;   // grados que quedan guardados
    } casos[] = {{30, 0, 1, 30}, {45, 0, 2, 45}, {90, 0, 3, 90}, {30, 1, 4, 30}, {45, 1, 5, 45},
                 {90, 1, 6, 90}, {60, 0, 3, 90}, {60, 1, 6, 90}, {30.002, 0, 1, 30.002}, {30.005, 0, 3, 90}, {0, 0, 3, 90}};
    for (int lado = 0; lado < 2; lado++)
        for (auto &c : casos) {
            SCOPED_TRACE(testing::Message() << "lado " << lado << ", " << c.grados << " grados, indicador "
                                            << c.indicador);
            def_asigna_valor_real(lado, c.grados * g);
            def_asigna_valor_entero(lado, c.indicador);
            def_asigna_valor_real(1 - lado, 45 * g);
            EXPECT_EQ(va_regla_actual(lado), c.eleccion);
            EXPECT_NEAR(def_valor_real(lado), c.guardado * g, 1e-12);
            EXPECT_NEAR(def_valor_real(1 - lado), 45 * g, 1e-12) << "the other side untouched";
        }
}

TEST_F(ReglasEncuentro, AnguloEIndicadorDeCadaEleccion)
{
    const double g = 3.14159265358979323846 / 180.0;
    const double grados[7] = {0, 30, 45, 90, 30, 45, 90};
    for (int16_t e = 1; e <= 6; e++) {
        double a = 0;
        int16_t f = -1;
        va_regla(e, &a, &f);
        EXPECT_NEAR(a, grados[e] * g, 1e-15) << e;
        EXPECT_EQ(f, e >= 4 ? 1 : 0) << e;
        // Stored, the choice reads back as itself.
        def_asigna_valor_real(0, a);
        def_asigna_valor_entero(0, f);
        EXPECT_EQ(va_regla_actual(0), e);
    }
}

// The option records row 19 as the last beam option, the row the current
// beam option returns to, whatever the event.
TEST_F(ReglasEncuentro, LaOpcionSeRecuerdaComoUltimaDeVigas)
{
    const int16_t antes = va_fila_ultima_opcion_viga();
    va_ultima_opcion_viga(4);
    EXPECT_EQ(va_opcion_encuentros(0, -1, NULL), 1);   // the row left
    EXPECT_EQ(va_fila_ultima_opcion_viga(), 19);
    va_ultima_opcion_viga(antes);
}

}  // namespace

namespace {

// The option records itself as the last beam option, for the current-beam
// option to come back to, whatever event it gets (its end event here).
TEST_F(ReglasEncuentro, LaOpcionQuedaComoUltimaOpcionDeViga)
{
    va_reinicia();
    EXPECT_EQ(va_fila_ultima_opcion_viga(), -1);
    EXPECT_EQ(va_opcion_encuentros(0, -1, nullptr), 1);
    EXPECT_EQ(va_fila_ultima_opcion_viga(), VAENC_FILA);
    va_reinicia();
}

}  // namespace

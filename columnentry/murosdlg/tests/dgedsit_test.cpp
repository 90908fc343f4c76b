// Tests of the situation editor: its accept checks as a table, the
// defaults of a new fill, a refusal that keeps the dialog open, cancel
// putting the situation back.
#include "dgedsit.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>

#include "prueba_empujes.h"

namespace {

situacion_t relleno(double cota)
{
    situacion_t s{};
    s.conRelleno = CIERTO;
    s.cotaRelleno = cota;
    s.densidadAparente = 1.8;
    s.densidadSumergida = 1.1;
    s.anguloRozamientoInternoGrados = 30;
    s.porcentajeEvacuacionDrenaje = 100;
    return s;
}

TEST(DgedsitComprueba, LasComprobacionesEnSuOrden)
{
    struct Caso {
        const char *que;
        std::function<void(situacion_t &)> cambia;
        int texto;
        int16_t campo;
    };
    const Caso casos[] = {
        {"completa", [](situacion_t &) {}, 0, 0},
        {"vacia", [](situacion_t &s) { s = situacion_t{}; }, 12, 0},
        {"roca sin relleno", [](situacion_t &s) { s.conRelleno = FALSO, s.conRoca = CIERTO, s.cotaRoca = -5; }, 11, 0},
        {"relleno bajo la roca", [](situacion_t &s) { s.conRoca = CIERTO, s.cotaRoca = 3; }, 39, 0},
        {"roca fuera de rango", [](situacion_t &s) { s.conRoca = CIERTO, s.cotaRoca = -2000000; }, -1, 8},
        {"aparente fuera", [](situacion_t &s) { s.densidadAparente = 5.5; }, -1, 19},
        {"sumergida nula", [](situacion_t &s) { s.densidadSumergida = 0; }, -1, 22},
        {"sumergida no menor", [](situacion_t &s) { s.densidadSumergida = 1.8; }, 50, 0},
        {"angulo", [](situacion_t &s) { s.anguloRozamientoInternoGrados = 60; }, -1, 25},
        {"drenaje", [](situacion_t &s) { s.porcentajeEvacuacionDrenaje = 0; }, -1, 28},
        {"sobrecarga", [](situacion_t &s) { s.conSobrecarga = CIERTO, s.sobrecarga = 0; }, -1, 31},
        {"sobrecarga buena", [](situacion_t &s) { s.conSobrecarga = CIERTO, s.sobrecarga = 1; }, 0, 0},
        {"freatico en el relleno", [](situacion_t &s) { s.conFreatico = CIERTO, s.cotaFreatico = 2.00005; }, 35, 0},
        {"freatico bajo", [](situacion_t &s) { s.conFreatico = CIERTO, s.cotaFreatico = 1; }, 0, 0},
        {"solo freatico", [](situacion_t &s) { s = situacion_t{}, s.conFreatico = CIERTO; }, 0, 0},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.que);
        situacion_t s = relleno(2.0);
        k.cambia(s);
        int16_t campo = -5;
        EXPECT_EQ(dgedsit_comprueba(&s, &campo), k.texto);
        if (k.texto < 0) {
            EXPECT_EQ(campo, k.campo);
        }
    }
}

class Dgedsit : public PruebaEmpujes {};

// Marking fill on a new situation shows its defaults; clearing it clears
// the surcharge.
TEST_F(Dgedsit, MarcarRellenoDaLosValoresPorDefecto)
{
    situacion_t s{};
    std::string aparente, sumergida, angulo, drenaje;
    bool visibles = false, ocultos = false;
    pasos().push_back([&](qdlog d) {
        ocultos = oculto(d, 16) && oculto(d, 31);
        marca(d, 14);
        aparente = texto(d, 19), sumergida = texto(d, 22), angulo = texto(d, 25), drenaje = texto(d, 28);
        visibles = !oculto(d, 16) && !oculto(d, 28) && oculto(d, 31);
        marca(d, 30);
        marca(d, 14);
        dlg_TerminaDlog(0);
    });
    EXPECT_EQ(dgedsit_dialogo(&s, &entorno), 0);
    EXPECT_TRUE(ocultos);
    EXPECT_TRUE(visibles);
    EXPECT_EQ(aparente, "1.8");
    EXPECT_EQ(sumergida, "1.1");
    EXPECT_EQ(angulo, "30");
    EXPECT_EQ(drenaje, "100");
    EXPECT_FALSE(s.conRelleno);   // cancelled: as it was
    EXPECT_EQ(s.densidadAparente, 0.0);
}

// A water table at the fill level is refused with text 35 and the dialog
// stays open; moved below, it is accepted and stored.
TEST_F(Dgedsit, ElFreaticoEnLaCotaDelRellenoSeRehusa)
{
    situacion_t s = relleno(2.0);
    bool abierto = false;
    pasos().push_back([&](qdlog d) {
        marca(d, 10);
        teclea(d, 12, "2");
        abierto = dlg_TerminaDlog(1) == 0;
    });
    pasos().push_back([&](qdlog d) {
        teclea(d, 12, "1.5");
        dlg_TerminaDlog(1);
    });
    int16_t r = -1;
    const std::string m = mensajes([&] { r = dgedsit_dialogo(&s, &entorno); });
    EXPECT_EQ(r, 1);
    EXPECT_TRUE(abierto);
    EXPECT_NE(m.find(catalogo(35)), std::string::npos) << m;
    EXPECT_TRUE(s.conFreatico);
    EXPECT_DOUBLE_EQ(s.cotaFreatico, 1.5);
}

// A value typed out of its range is refused and the field keeps the last
// good one; cancel after changes leaves the situation byte-equal.
TEST_F(Dgedsit, FueraDeRangoYCancelar)
{
    situacion_t s = relleno(2.0);
    s.indCCE = 1;
    const situacion_t antes = s;
    std::string angulo;
    pasos().push_back([&](qdlog d) {
        teclea(d, 25, "70");
        angulo = texto(d, 25);
        teclea(d, 16, "3.5");
        pop_SetSeleccion(d, 4, 0);
        dlg_GetItem(d, 4)->func(d, dlg_GetItem(d, 4), NULL);
        dlg_TerminaDlog(0);
    });
    mensajes([&] { EXPECT_EQ(dgedsit_dialogo(&s, &entorno), 0); });
    EXPECT_EQ(angulo, "30");
    EXPECT_EQ(std::memcmp(&s, &antes, sizeof s), 0);
}

}   // namespace

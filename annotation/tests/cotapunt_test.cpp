// The job's point set: a new set is empty and keeps its owner, inserted
// associations tile the level array (the levels above move up with their
// values), and emptying leaves no association, level or point.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "cotas.h"

namespace {

using Tramos = std::vector<std::pair<uint16_t, uint16_t>>;

Tramos tramos(const cota_puntos_t &p)
{
    Tramos t;
    for (uint16_t a = 0; a < p.numAsoc; a++) t.push_back({p.PunAsoc[a].primerNivel, p.PunAsoc[a].ultimoNivel});
    return t;
}

TEST(PuntosCota, UnConjuntoNuevoEstaVacioYGuardaASuPropietario)
{
    int propietario = 0, captura = 0, datos = 0;
    cota_puntos_t p;
    cota_inicia_puntos(&p, 0, NULL, 0, NULL, &captura, &datos, &propietario);
    EXPECT_EQ(p.numAsoc, 0);
    EXPECT_EQ(p.numNiveles, 0);
    EXPECT_EQ(p.PunBase.numero, 0);
    EXPECT_EQ(p.PunBase.lista, nullptr);
    EXPECT_FALSE(p.nivelesCambiados);
    EXPECT_EQ(p.propietario, &propietario);
    EXPECT_EQ(p.captura, &captura);
    EXPECT_EQ(p.datos_app, &datos);
    cota_vacia_puntos(&p, &captura, &datos);
}

TEST(PuntosCota, LasAsociacionesInsertadasCubrenLosNivelesSinHuecos)
{
    cota_puntos_t p;
    cota_inicia_puntos(&p, 0, NULL, 0, NULL, NULL, NULL, NULL);
    struct Paso {
        uint16_t abajo, niveles;
        Tramos esperado;
    } pasos[] = {
        {0, 1, {{0, 0}}},                                  // the foundation's level
        {1, 2, {{0, 0}, {1, 2}}},                          // a group on top
        {1, 1, {{0, 0}, {1, 1}, {2, 3}}},                  // one between: the upper one moves up
        {3, 3, {{0, 0}, {1, 1}, {2, 3}, {4, 6}}},
        {0, 1, {{0, 0}, {1, 1}, {2, 2}, {3, 4}, {5, 7}}},  // below everything
    };
    for (const Paso &s : pasos) {
        for (uint16_t i = 0; i < p.numNiveles; i++) p.niveles[i] = 10.0 + i;
        const std::vector<double> antes(p.niveles, p.niveles + p.numNiveles);
        const uint16_t desde = s.abajo == 0 ? 0 : (uint16_t)(p.PunAsoc[s.abajo - 1].ultimoNivel + 1);
        cota_inserta_asoc(s.abajo, s.niveles, &p, 1);
        EXPECT_EQ(tramos(p), s.esperado) << s.abajo << " " << s.niveles;
        ASSERT_EQ(p.numNiveles, antes.size() + s.niveles);
        for (size_t i = 0; i < antes.size(); i++)
            EXPECT_EQ(p.niveles[i < desde ? i : i + s.niveles], antes[i]) << i;
        for (uint16_t i = desde; i < desde + s.niveles; i++) EXPECT_EQ(p.niveles[i], 0.0) << i;
    }
    cota_vacia_puntos(&p, NULL, NULL);
    EXPECT_EQ(p.numAsoc, 0);
    EXPECT_EQ(p.numNiveles, 0);
    EXPECT_EQ(p.PunAsoc, nullptr);
    EXPECT_EQ(p.niveles, nullptr);
}

}  // namespace

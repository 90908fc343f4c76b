// The previous-iteration store: which slots exist at each iteration, values
// read from the iteration files at their location numbers, values kept in
// memory in their place, and what the pipe's stiffness takes from it.
#include "iterant.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "frtubo.h"
#include "prueba_bytes.h"
#include "prueba_informes.h"
#include "velkio.h"

namespace {

class Iterant : public PruebaRegistro {
protected:
    // An iteration file of 6 location numbers after 8 bytes of header: the
    // value of n is base + n.
    FILE *fichero(const char *nombre, double base)
    {
        std::string s = std::string(8, 'x');
        for (int n = 1; n <= 6; n++) s += f64(base + n);
        const auto p = unidad.en(nombre);
        UnidadPrueba::escribe(p, s);
        return fopen(p.c_str(), "rb");
    }
};

TEST_F(Iterant, LasRanurasSonLasIteracionesQueExisten)
{
    FILE *f1 = fichero("IT1.DAT", 100), *f0 = fichero("IT0.DAT", 200);
    const int32_t locel[2] = {2, -5};
    const struct {
        uint16_t iteracion;
        FILE *ficheros[2];
        bool ultima, penultima;
    } casos[] = {{0, {NULL, NULL}, false, false}, {1, {NULL, f1}, true, false}, {2, {f0, f1}, true, true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.iteracion);
        FILE *fs[2] = {c.ficheros[0], c.ficheros[1]};
        iter_ant_t s{2, c.iteracion, 2, 8, fs, NULL, 0};
        iterant_carga_elemento(&s, 6, 2, locel, 0, NULL);
        EXPECT_EQ(iterant_iteracion_actual(&s), c.iteracion);
        const double *u0 = iterant_valor(&s, 1, 0), *u1 = iterant_valor(&s, 1, 1), *p1 = iterant_valor(&s, 2, 1);
        EXPECT_EQ(u0 != NULL, c.ultima);
        EXPECT_EQ(p1 != NULL, c.penultima);
        if (u0 != NULL) {
            EXPECT_EQ(*u0, 102.0);   // location 2 of the last iteration's file
        }
        if (u1 != NULL) {
            EXPECT_EQ(*u1, 105.0);   // |-5|
        }
        if (p1 != NULL) {
            EXPECT_EQ(*p1, 205.0);
        }
        iterant_libera_elemento(&s);
        EXPECT_EQ(s.desplIterElem, nullptr);
    }
    // values kept in memory win over the files, the last of them counting
    FILE *fs[2] = {f0, f1};
    iter_ant_t s{4, 3, 2, 8, fs, NULL, 0};
    const double viejos[] = {-1, -2}, kept[] = {7, 8, 9};
    const iter_valores_t mem[] = {{5, viejos}, {5, kept}};
    iterant_carga_elemento(&s, 6, 2, locel, 2, mem);
    EXPECT_EQ(*iterant_valor(&s, 1, 1), 8.0);   // min(3, 2) - 1 = index 1: the last
    EXPECT_EQ(*iterant_valor(&s, 2, 1), 7.0);
    EXPECT_EQ(*iterant_valor(&s, 1, 0), 102.0);
    // the pipe's stiffness of the heads one iteration back: 102 (file) and 8 (memory)
    const double A = M_PI * 0.01 / 4;
    const double k = frtubo_rigidez(A, 0.1, 100, 0.0001, 1e-6, 1000, 2000, 3, iterant_valor(&s, 1, 0),
                                    iterant_valor(&s, 1, 1), iterant_valor(&s, 2, 0), iterant_valor(&s, 2, 1));
    EXPECT_NEAR(k, frtubo_conductancia_turbulenta(94.0, A, 0.1, 100, 0.0001, 1000, 1e-6, 2000) /
                       sqrt(94.0),
                1e-12);
    iterant_libera_elemento(&s);
    // a store that keeps none
    iter_ant_t n{1, 0, 0, 0, NULL, NULL, 0};
    iterant_carga_elemento(&n, 6, 2, locel, 0, NULL);
    EXPECT_EQ(n.desplIterElem, nullptr);
    fclose(f0);
    fclose(f1);
    EXPECT_EQ(registro(), "");
}

}   // namespace

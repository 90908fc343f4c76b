// The setting-out overlay's debug file read back by the column-entry
// mode's reader: both contour sets, every vertex with its column and kind,
// as the overlay wrote them.
#include "dibrepl.h"
#include "ep2planos.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "prueba_informes.h"
#include "velkdir.h"

namespace {

// Writes two hand-built contour lists to disk, reads the file back through the mode's own reader
// and compares it with the source arrays, so a text format changed on one side alone fails here.
class DepuracionReplanteo : public PruebaCatalogo {};

TEST_F(DepuracionReplanteo, ElLectorDelModoLeeLosMismosContornos)
{
    std::filesystem::create_directories(unidad.en("usr/VELK/TEMPORAL"));
    // The last vertex pairs kind 0 with column 9, to show that the column is dropped for that
    // kind.
    verticeReplanteo_t a[4] = {{0, 0, 0, 0, 0, 0}, {6.5, 0, 1, 3, 0, 0}, {6.5, 4.25, 2, 3, 0, 0}, {0, 4, 0, 9, 0, 0}};
    verticeReplanteo_t b[3] = {{1, 1, 1, 12, 0, 0}, {2, 1, 0, 0, 0, 0}, {2, 1.75, 2, 12, 0, 0}};
    verticeReplanteo_t c[2] = {{-1, 0.5, 0, 0, 0, 0}, {7, 0.5, 0, 0, 0, 0}};
    poligonoReplanteo_t contornos[2] = {{4, a, 1}, {3, b, 0}}, lineas[1] = {{2, c, 1}};
    const listaContornos_t l1 = {2, contornos}, l2 = {1, lineas};
    ASSERT_TRUE(replant_graba_depuracion(&l1, &l2));

    char ruta[VELK_MAX_PATH];
    vdir_ruta_sistema(EP_FICHERO_REPLANTEO, ruta, sizeof ruta);
    FILE *f = fopen(ruta, "rb");
    ASSERT_NE(f, nullptr);
    ep_contornos_t c1 = {}, c2 = {};
    ASSERT_TRUE(ep_lee_replanteo(f, EP_FICHERO_REPLANTEO, &c1, &c2));
    fclose(f);
    const listaContornos_t *escritas[2] = {&l1, &l2};
    const ep_contornos_t *leidas[2] = {&c1, &c2};
    for (int k = 0; k < 2; k++) {
        // Fatal, because the loops below index the read arrays by the written counts.
        ASSERT_EQ(leidas[k]->numContornos, escritas[k]->numContornos) << k;
        for (int i = 0; i < escritas[k]->numContornos; i++) {
            const poligonoReplanteo_t &e = escritas[k]->contorno[i];
            const ep_contorno_t &r = leidas[k]->contorno[i];
            EXPECT_EQ(r.tipo, e.esContorno);
            ASSERT_EQ(r.numVertices, e.numVertices);
            for (int j = 0; j < e.numVertices; j++) {
                // Packs set, contour and vertex into one number: 112 is set 1, contour 1, vertex
                // 2.
                SCOPED_TRACE(k * 100 + i * 10 + j);
                EXPECT_DOUBLE_EQ(r.vertice[j].x, e.vertice[j].x);
                EXPECT_DOUBLE_EQ(r.vertice[j].y, e.vertice[j].y);
                EXPECT_EQ(r.vertice[j].tipo, e.vertice[j].tipoVertice);
                // Kind 0 reads back as -1 whatever column was written: a[3] gives -1, not 9, while
                // a[1] keeps its 3.
                EXPECT_EQ(r.vertice[j].valor, e.vertice[j].tipoVertice == 0 ? -1 : e.vertice[j].pilar);
            }
        }
    }
    // Only the read sets need freeing; the written ones are local arrays.
    ep_libera_contornos(&c1);
    ep_libera_contornos(&c2);
}

}   // namespace

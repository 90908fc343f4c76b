// A drawing written by the suite's DXF writer and read back into a template
// set gives the same geometry.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "dxcfich.h"
#include "dxf_dibujo_prueba.h"
#include "dxfentf.h"
#include "dxflgrup.h"
#include "prueba_salidas.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"

namespace {

class IdaYVuelta : public PruebaSalidas {};

}  // namespace

TEST_F(IdaYVuelta, WrittenDrawingReadsBackWithinAMicron)
{
    const char *dxf = "/usr/VELK/PLANOS/OBRA/IDA.DXF";
    vplan_salida_t *s = vplan_crea_salida_dxf(dxf, 1, "%%c", "txt", CIERTO, CIERTO);
    ASSERT_NE(s, nullptr);
    vplan_define_capa(s, 0, "DEFECTO", 1, 7, 0, 0);
    vplan_define_capa(s, 1, "EJES", 1, 3, 0, 0);
    vplan_pon_capa(s, 0);
    vplan_linea(s, 1.25, 2.5, 7.125, -3.0625);
    vplan_circulo(s, 4.0, 5.0, 1.75);
    vplan_pon_capa(s, 1);
    vplan_linea(s, -10.0, 0.333333, 10.0, 0.666667);
    // Returns how many entities of each DXF name were drawn, which the tag counts are compared
    // with at the end.
    cuentas_dxf_t cuentas = dibuja_entidades_dxf(s, 70);
    vplan_cierra_salida(s);

    // Any message from the reader fails the test, even if the drawing is accepted.
    dxf_pon_gancho_aviso([](const char *t) { ADD_FAILURE() << t; });
    dxc_inicia(CIERTO);
    ASSERT_TRUE(dxc_crea_juego("/usr/VELK/PLANOS/OBRA/IDA.DXC"));
    ASSERT_TRUE(dxc_anyade_dxf(dxf));
    dxc_fichero_t *f = dxc_fichero(0, FALSO);
    ASSERT_NE(f, nullptr);
    std::map<char, int> tags;
    std::vector<std::vector<double>> lineas;
    std::vector<std::vector<double>> circulos;
    for (int16_t i = 0; i < f->ncapas; i++) {
        dxc_capa_t *c = dxc_capa(f, i, i > 0);
        FILE *j = dxc_juego();
        fseek(j, c->posicion, SEEK_SET);
        dxfe_registro_t r;
        dxfe_inicia(&r);
        // The loop also stops when a read fails, so the check for 'f' after it tells a proper end
        // of layer from a cut one. The values are copied out because r is reused for the next
        // record.
        while (dxfe_lee(j, &r, FALSO) && r.tag != 'f') {
            tags[r.tag]++;
            if (r.tag == 'L') lineas.push_back({r.v[0], r.v[1], r.v[2], r.v[3]});
            if (r.tag == 'C') circulos.push_back({r.v[0], r.v[1], r.v[2]});
        }
        EXPECT_EQ(r.tag, 'f');
        dxfe_libera(&r);
        dxc_suelta(c);
    }
    dxc_suelta(f);
    // Looks for a row equal to e within 1e-6 in any position, since the order of records after the
    // round trip is not part of the check.
    auto tiene = [](const std::vector<std::vector<double>> &v, std::vector<double> e) {
        for (const auto &x : v) {
            bool igual = true;
            for (size_t k = 0; k < e.size(); k++) igual = igual && std::fabs(x[k] - e[k]) <= 1e-6;
            if (igual) return true;
        }
        return false;
    };
    EXPECT_TRUE(tiene(lineas, {1.25, 2.5, 7.125, -3.0625}));
    EXPECT_TRUE(tiene(lineas, {-10.0, 0.333333, 10.0, 0.666667}));
    EXPECT_TRUE(tiene(circulos, {4.0, 5.0, 1.75}));
    EXPECT_TRUE(tiene(lineas, {10.0 * 7, 0, 10.0 * 7 + 5.0, 3.0}));   // the drawing's eighth cell
    // One more than the helper drew: the circle made by hand above.
    EXPECT_EQ(tags['C'], cuentas["CIRCLE"] + 1);
    // Only a lower bound, as arc records can also come from other entities, such as polylines with
    // bulges.
    EXPECT_EQ(tags['A'] >= cuentas["ARC"], true);
    EXPECT_EQ(tags['T'], cuentas["TEXT"]);
    EXPECT_GE(tags['P'], cuentas["SOLID"]);
    dxc_termina();
    dxf_pon_gancho_aviso(nullptr);
}

// Tests of the closed-outline search through beam entry on the test job
// (see prueba_trabex.h), with the real contour rebuild: a rectangle of beams
// away from the job's own with a chain of beams inside it from one side to
// another, entered in several orders.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "panyo.h"
#include "prueba_obra_vigas.h"
#include "trozovig.h"

namespace {

class RecintoObra : public ObraVigas {};

// The floor's bytes as its group file holds them, with the running base
// of support references set aside: a save writes it and no undo winds it
// back (the floor's own next reference may run ahead of it).
std::vector<uint8_t> bytes(planta_uni_t *pl)
{
    const std::string base = vdefRefBase, propia = pl->refBaseBrochal;
    snprintf(vdefRefBase, sizeof vdefRefBase, "B0");
    snprintf(pl->refBaseBrochal, sizeof pl->refBaseBrochal, "B0");
    std::vector<uint8_t> b = prueba_bytes_planta(pl);
    snprintf(vdefRefBase, sizeof vdefRefBase, "%s", base.c_str());
    snprintf(pl->refBaseBrochal, sizeof pl->refBaseBrochal, "%s", propia.c_str());
    return b;
}

// Whether the piece runs between the two points, either way.
bool entre(const trozo_viga_t *t, punto_t p, punto_t q)
{
    auto es = [](const punto_t *a, punto_t b) { return std::fabs(a->x - b.x) < 1e-6 && std::fabs(a->y - b.y) < 1e-6; };
    return (es(trv_punto_origen(t), p) && es(trv_punto_extremo(t), q)) ||
           (es(trv_punto_origen(t), q) && es(trv_punto_extremo(t), p));
}

// The rectangle (10,0) (16,0) (16,4) (10,4), away from the job's beams, and
// inside it a chain of beams from one side to another through points of
// their own; the beams entered in each order, one order a test.  The chain
// parts the rectangle into two panels, as a closed outline of its own
// would: each chain piece has a panel on each side, and every outline piece
// one panel inside.  The entries the undo stack keeps are undone, each to
// the floor's bytes before it, and redone.
struct cadena_t {
    const char *nombre;
    std::vector<std::pair<punto_t, punto_t>> vigas;
    std::vector<punto_t> cadena;   // its points, outline to outline
    size_t panyos;
};

const std::vector<cadena_t> &cadenas()
{
    static const punto_t k1{10, 0}, k2{16, 0}, k3{16, 4}, k4{10, 4}, a{13, 0}, n{12, 2}, b{14, 4};
    static const punto_t m{15, 1}, c{16, 2}, q{14, 1.5}, l{10, 2}, s1{14, 0}, s2{14, -2}, e{18, 0}, f{18, 5};
    static const std::vector<cadena_t> casos = {
        {"chain, then the rectangle", {{a, n}, {n, b}, {k1, k2}, {k2, k3}, {k3, k4}, {k4, k1}}, {a, n, b}, 2},
        {"three sides, the chain, the fourth", {{k1, k2}, {k2, k3}, {k3, k4}, {a, n}, {n, b}, {k4, k1}}, {a, n, b}, 2},
        {"the rectangle, then the chain", {{k1, k2}, {k2, k3}, {k3, k4}, {k4, k1}, {b, n}, {n, a}}, {a, n, b}, 2},
        {"three pieces, closed last", {{a, n}, {n, m}, {m, c}, {k1, k2}, {k2, k3}, {k3, k4}, {k4, k1}}, {a, n, m, c}, 2},
        {"to the closing side, its far point first",
         {{k1, k2}, {s1, s2}, {k2, k3}, {k3, k4}, {a, q}, {q, l}, {k1, k4}}, {a, q, l}, 2},
        {"an annex closed with the chain, then split",
         {{k1, k2}, {k3, k4}, {k2, e}, {e, f}, {a, n}, {n, b}, {f, k3}, {k3, k2}, {k4, k1}}, {a, n, b}, 3},
    };
    return casos;
}

class RecintoObraCadena : public RecintoObra, public ::testing::WithParamInterface<size_t> {};

TEST_P(RecintoObraCadena, UnaCadenaDeLadoALadoPorLaEntradaPartePanyosYSeDeshace)
{
    const cadena_t &cs = cadenas()[GetParam()];
    SCOPED_TRACE(cs.nombre);
    std::vector<std::vector<uint8_t>> antes;
    for (const auto &[p, r] : cs.vigas) {
        antes.push_back(bytes(ope_GrupoActual));
        const size_t vigas = (size_t)l_longitud(pl_vigas(ope_GrupoActual));
        const std::vector<std::string> cajas = prueba_informes([&] { entra_viga(p.x, p.y, r.x, r.y); });
        EXPECT_GT((size_t)l_longitud(pl_vigas(ope_GrupoActual)), vigas) << p.x << "," << p.y << " - " << r.x << "," << r.y;
        for (const std::string &t : cajas) ADD_FAILURE() << t;
    }
    planta_uni_t *pl = ope_GrupoActual;
    EXPECT_EQ(prueba_invariantes_planta(pl), "");
    EXPECT_EQ((size_t)l_longitud(pl_panyos(pl)), cs.panyos);
    int enCadena = 0;
    for (nodo_lista_t *x = l_primero(pl_vigas(pl)); x != NULL; x = l_siguiente(x, pl_vigas(pl))) {
        viga_t *vi = (viga_t *)l_dato(x);
        for (uint16_t i = 0; i < vi_num_trozos_viga(vi); i++) {
            trozo_viga_t *t = vi_trozo_viga(i, vi);
            if (trv_punto_origen(t)->x < 9.9) continue;   // the job's own beams
            bool deCadena = false;
            for (size_t j = 0; j + 1 < cs.cadena.size(); j++) deCadena = deCadena || entre(t, cs.cadena[j], cs.cadena[j + 1]);
            if (trv_punto_origen(t)->x > 16.1 || trv_punto_extremo(t)->x > 16.1 ||
                trv_punto_origen(t)->y < -0.1 || trv_punto_extremo(t)->y < -0.1)
                continue;   // the annex and the stub
            if (deCadena) {
                enCadena++;
                EXPECT_NE(t->panyo1, nullptr);
                EXPECT_NE(t->panyo2, nullptr);
                EXPECT_NE(t->panyo1, t->panyo2);
            } else {
                EXPECT_TRUE(t->panyo1 != NULL || t->panyo2 != NULL) << trv_punto_origen(t)->x << "," << trv_punto_origen(t)->y;
            }
        }
    }
    EXPECT_EQ(enCadena, (int)cs.cadena.size() - 1);
    for (nodo_lista_t *x = l_primero(pl_panyos(pl)); x != NULL; x = l_siguiente(x, pl_panyos(pl)))
        EXPECT_EQ(pa_num_recs((panyo_t *)l_dato(x)), 1);

    // As many steps back as the stack keeps (the last ones entered).
    planta_uni_t *despues = pl_copia(pl);
    const size_t pasos = std::min<size_t>(antes.size(), UNRE_ACCIONES_DEFECTO);
    for (size_t i = antes.size(); i-- > antes.size() - pasos;) {
        ASSERT_TRUE(unre_posible_UNDO()) << "undo " << i;
        unre_deshacer();
        EXPECT_EQ(bytes(ope_GrupoActual), antes[i]) << "undo " << i;
    }
    EXPECT_FALSE(unre_posible_UNDO());
    for (size_t i = 0; i < pasos; i++) {
        ASSERT_TRUE(unre_posible_REDO());
        unre_rehacer();
    }
    EXPECT_TRUE(pl_compara(despues, ope_GrupoActual));
    EXPECT_EQ(prueba_invariantes_planta(ope_GrupoActual), "");
    pl_libera(despues);
}

INSTANTIATE_TEST_SUITE_P(Ordenes, RecintoObraCadena, ::testing::Range<size_t>(0, cadenas().size()));

}   // namespace

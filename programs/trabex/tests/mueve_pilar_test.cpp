// TRABEX's column-entry mode on the example job: an existing column with
// beams framing into it (P1) moved half a metre along x with the move
// operation (picked on its point, dropped on a free point), the mode left.
// The job holds P1 at its new point, every other column where it was, and
// every group's column record of P1 has followed it by the same half
// metre; nothing is said and the replay runs to its end (the close
// answers the floor program's question on the other changed groups).
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "bigpilar.h"
#include "cotas.h"
#include "fobra.h"
#include "grupo_ejemplo.h"
#include "obra.h"
#include "planta.h"
#include "prueba_sesion.h"
#include "sesion_ejemplo.h"
#include "unidad_trabex.h"
#include "ventanas_sesion.h"

namespace {

class TrabexMuevePilar : public SesionEjemplo, public ::testing::WithParamInterface<const char *> {
protected:
    struct Punto {
        double x = 0, y = 0;
    };
    // Every column of the job by its reference, at its point.
    static std::map<std::string, Punto> pilares(uint16_t *grupos)
    {
        std::map<std::string, Punto> v;
        con_obra_ejemplo([&](obra_t &o) {
            *grupos = o.numGrupos;
            for (uint16_t i = 0; i < o.numPilares; i++) {
                Punto p;
                cota_xy_punto(o.pilar[i].punto, &o.puntos->PunBase, &p.x, &p.y);
                v[o.pilar[i].ref != NULL ? o.pilar[i].ref : ""] = p;
            }
        });
        return v;
    }
    // The centres of group n's column records of the column named ref.
    static std::vector<Punto> en_grupo(uint16_t n, const char *ref)
    {
        std::vector<Punto> v;
        planta_uni_t *pl = lee_grupo_ejemplo(n);
        EXPECT_NE(pl, nullptr) << n;
        for (nodo_lista_t *k = pl != NULL ? l_primero(pl_pilares(pl)) : NULL; k != NULL; k = l_siguiente(k, pl_pilares(pl))) {
            bigpilar_t *bp = (bigpilar_t *)l_dato(k);
            const char *nombre = bp_nombre(bp);
            if (bp_es_de_pantalla(bp) || nombre == NULL || strcmp(nombre, ref) != 0) continue;
            v.push_back({bp_centro(bp)->x, bp_centro(bp)->y});
        }
        suelta_grupo_ejemplo(pl);
        return v;
    }
};

TEST_P(TrabexMuevePilar, ElPilarMovidoYSusRegistrosDePlantaLoSiguen)
{
    VENTANAS_DE_SESION(GetParam());
    uint16_t grupos = 0;
    const std::map<std::string, Punto> antes = pilares(&grupos);
    ASSERT_TRUE(antes.count("P1") != 0);
    const Punto p1 = antes.at("P1");
    std::map<uint16_t, std::vector<Punto>> registros;
    size_t con_p1 = 0;
    for (uint16_t n = 1; n <= grupos; n++) {
        registros[n] = en_grupo(n, "P1");
        con_p1 += registros[n].size();
    }
    ASSERT_GT(con_p1, 0u);
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(5, 728).clic_item(-1, 3);
    g.clic_en_planta(p1.x, p1.y).clic_en_planta(p1.x + 0.5, p1.y);
    g.registro(en_menu(0)).menu(30, 745);
    // closing: the current group saved with the leave box.  A group read
    // with a column record away from the job's column moves the record and
    // the beam ends on it and counts as changed, so the other groups P1
    // stands on are changed too and the floor program asks about them
    // ("Hay 2 grupos cambiados sin guardar..."): its first button, all saved
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1).clic_aceptar(-1);
    ResultadoSesion r = corre(g, GetParam(), SESION_CON_LIMITE);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES] + r.ficheros[MENSAJES], "");
    uint16_t g2 = 0;
    const std::map<std::string, Punto> despues = pilares(&g2);
    ASSERT_EQ(despues.size(), antes.size());
    for (const auto &[ref, p] : antes) {
        SCOPED_TRACE(ref);
        ASSERT_TRUE(despues.count(ref) != 0);
        EXPECT_NEAR(despues.at(ref).x, ref == "P1" ? p.x + 0.5 : p.x, 1e-4);
        EXPECT_NEAR(despues.at(ref).y, p.y, 1e-4);
    }
    for (uint16_t n = 1; n <= grupos; n++) {
        SCOPED_TRACE(n);
        const std::vector<Punto> ahora = en_grupo(n, "P1");
        ASSERT_EQ(ahora.size(), registros[n].size());
        for (size_t i = 0; i < ahora.size(); i++) {
            EXPECT_NEAR(ahora[i].x, registros[n][i].x + 0.5, 1e-4);
            EXPECT_NEAR(ahora[i].y, registros[n][i].y, 1e-4);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexMuevePilar, ::testing::Values("headless", "x11"));

}  // namespace

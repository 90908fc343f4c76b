// Tests of the information dialog: the floor's areas to two decimals and
// the group's title and name in the floor entry mode, only the version data
// in another mode; the state mark of the message line.
#include "lsinfo.h"

#include <string>

#include "../panyos/tests/prueba_panyos_obra.h"
#include "progvar.h"

namespace {

class Informacion : public PanyosObra {
protected:
    static std::string texto(qdlog dlg, int16_t id) { return dlg_GetTextoItem(dlg_GetItem(dlg, id)); }
    static bool oculto(qdlog dlg, int16_t id) { return (dlg_GetItem(dlg, id)->flags & ITEM_OCULTO) != 0; }
};

TEST_F(Informacion, AreasDelGrupoEnLaEntradaDePlantas)
{
    const lsinfo_areas_t a = lsinfo_areas(ope_GrupoActual);
    EXPECT_GT(a.total, 0.0);
    EXPECT_DOUBLE_EQ(a.resto, std::round((a.total - a.losas - a.pilares) * 100) / 100);
    for (double v : {a.total, a.losas, a.pilares, a.resto}) EXPECT_DOUBLE_EQ(v * 100, std::round(v * 100));

    const int16_t modo = progEje;
    con_dialogo({}, [&] {
        progEje = PUNIDIR;
        qdlog dlg = lsinfo_crea_dialogo(ope_GrupoActual);
        EXPECT_NE(dlg, nullptr);
        if (dlg == nullptr) return 0;
        char t[32];
        snprintf(t, sizeof t, "%7.2f", a.total);
        EXPECT_EQ(texto(dlg, 0), t);
        const uint16_t g = pl_nGrupo_planta(ope_GrupoActual);
        EXPECT_EQ(texto(dlg, 17), "Grupo " + std::to_string(g) + ": " + std::to_string(vdef_numplantas_grupo(g)) + " plantas");
        EXPECT_EQ(texto(dlg, 16), pl_nombre(ope_GrupoActual));
        EXPECT_TRUE(oculto(dlg, 15));
        for (int16_t id : {0, 1, 2, 9, 14, 16, 17}) EXPECT_FALSE(oculto(dlg, id)) << id;
        dlg_LiberaDlog(dlg);

        // Outside the floor entry mode only the version data are shown.
        progEje = PUNIDIR + 1;
        dlg = lsinfo_crea_dialogo(ope_GrupoActual);
        EXPECT_NE(dlg, nullptr);
        if (dlg == nullptr) return 0;
        for (int16_t id : {0, 1, 2, 9, 10, 11, 12, 13, 14, 16, 17}) EXPECT_TRUE(oculto(dlg, id)) << id;
        EXPECT_FALSE(oculto(dlg, 7));
        dlg_LiberaDlog(dlg);
        return 0;
    });
    progEje = modo;
}

TEST_F(Informacion, MarcaDeEstado)
{
    EXPECT_EQ(lsinfo_marca_estado(FALSO, 7), ' ');
    EXPECT_EQ(lsinfo_marca_estado(CIERTO, 7), '\x06');
    EXPECT_EQ(lsinfo_marca_estado(CIERTO, 3), '\x04');
}

}  // namespace

// The first/last group dialog driven by scripted events at the pixel rows
// of a known elevation: which mark a click takes, where a drag may carry
// it, a drop, a refused drop and a drag given up.
#include <gtest/gtest.h>

#include <filesystem>
#include <system_error>
#include <vector>

#include "dggpigpf.h"
#include "dialogos_prueba.h"
#include "datmater.h"
#include "dobr.h"
#include "obra.h"
#include "plat_caja.h"
#include "prueba_grupos_obra.h"
#include "prueba_informes.h"
#include "velkconf.h"

namespace {

class GruposDialogo : public PruebaCajas {
protected:
    void SetUp() override
    {
        PruebaCajas::SetUp();
        // the installed settings and materials a new job reads
        std::error_code ec;
        const std::filesystem::path org = std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C" / "usr" / "VELK" / "CONFIG";
        std::filesystem::create_directories(unidad.en("usr/VELK/CONFIG"), ec);
        std::filesystem::copy(org, unidad.en("usr/VELK/CONFIG"),
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing, ec);
        conf_lee_internacional(NULL);
        internacional_ = Internacional;
        Internacional.idioma = 1;
        pantalla_dialogos_abre(unidad, &pantalla_);
        guion_reinicia();
        dggpigpf_pon_observador(guion_observador);
    }
    void TearDown() override
    {
        dggpigpf_pon_observador(NULL);
        if (hay_obra_) obra_libera(&o);
        pantalla_dialogos_cierra(&pantalla_);
        Internacional = internacional_;
        dmater_libera();
        PruebaCajas::TearDown();
    }
    // A job of groups of these floors, 3 m each.
    void obra(std::vector<uint16_t> grupos)
    {
        obra_crea(&o, CIERTO, FALSO);
        hay_obra_ = true;
        for (uint16_t n : grupos) prueba_grupo_de_plantas(&o, n);
    }
    // A pointer event at height h of the elevation (the select button, the
    // second one or none).
    static void en_altura(qdlog d, const obra_t *obra, double h, BYTE boton)
    {
        int16_t x, y;
        dobr_punto_a_pixel(dobr_ancho_vista(obra) / 2.0 + 0.75, h, &x, &y);
        evento_t e{};
        e.tipo = _EVT_MOUSE;
        e.boton = boton;
        e.posicion = (uint32_t)(uint16_t)x | ((uint32_t)(uint16_t)y << 16);
        d->func(d, &e);
    }
    obra_t o{};
    bool hay_obra_ = false;
    pantalla_planta_t pantalla_;
    decltype(Internacional) internacional_;
};

// Each row: the job, the range on entry, the pointer steps (height and
// button) and the range accepted with the beeps heard before the accept
// (which beeps too).
struct CasoArrastre {
    const char *que;
    std::vector<uint16_t> grupos;
    uint16_t gpi, gpf;
    std::vector<std::pair<double, BYTE>> pasos;
    uint16_t queda_gpi, queda_gpf;
    int pitidos;
};

TEST_F(GruposDialogo, LasMarcasSeArrastranSobreElAlzado)
{
    const CasoArrastre casos[] = {
        // the last mark is nearer group 3: taken there, dropped there
        {"nearer the last", {1, 2, 1, 1}, 0, 4, {{12.0, '1'}, {12.0, '1'}}, 0, 3, 0},
        // group 2 lies as far from both ends: the last mark is taken, moved
        // down to group 1 and dropped
        {"a tie takes the last", {1, 1, 1, 1}, 0, 4, {{6.0, '1'}, {3.0, '0'}, {3.0, '1'}}, 0, 1, 0},
        // the first mark dragged up from the foundation to group 1
        {"the first mark", {1, 1, 1, 1}, 0, 4, {{0.0, '1'}, {3.0, '0'}, {3.0, '1'}}, 1, 4, 0},
        // a drop on a group of two floors beeps and leaves the drag; the
        // second button gives it up
        {"a two-floor group refused", {1, 2, 1, 1}, 0, 4, {{15.0, '1'}, {9.0, '1'}, {9.0, '2'}}, 0, 4, 1},
        // a click on a two-floor group takes no mark
        {"no mark on a two-floor group", {1, 2, 1, 1}, 0, 4, {{9.0, '1'}}, 0, 4, 1},
    };
    for (const CasoArrastre &c : casos) {
        SCOPED_TRACE(c.que);
        obra(c.grupos);
        guion_reinicia();
        const obra_t *po = &o;
        const auto pasos = c.pasos;
        guion_prueba().pasos = {[po, pasos](qdlog d) {
            for (const auto &p : pasos) en_altura(d, po, p.first, p.second);
            dlg_PulsaBoton(d, 0, NULL);
        }};
        plat_caja_reinicia();
        uint16_t gpi = c.gpi, gpf = c.gpf;
        BOOL bgpi = CIERTO, bgpf = CIERTO;
        EXPECT_EQ(dggpigpf_dialogo(&o, &gpi, &gpf, &bgpi, &bgpf), 0);
        EXPECT_EQ(gpi, c.queda_gpi);
        EXPECT_EQ(gpf, c.queda_gpf);
        EXPECT_EQ(plat_num_pitidos(), c.pitidos + 1);   // and the one of the accept
        obra_libera(&o);
        hay_obra_ = false;
    }
}

// With the last end unmarked a click on the top group beeps (the first
// mark cannot go there); with the first end unmarked a click on the
// foundation does.
TEST_F(GruposDialogo, UnSoloExtremoNoVaAlOtroLado)
{
    obra({1, 1, 1});
    for (bool solo_gpi : {true, false}) {
        SCOPED_TRACE(solo_gpi);
        guion_reinicia();
        const obra_t *po = &o;
        const double h = solo_gpi ? 9.0 : 0.0;
        guion_prueba().pasos = {[po, h](qdlog d) {
            en_altura(d, po, h, '1');
            en_altura(d, po, h, '1');
            dlg_PulsaBoton(d, 0, NULL);
        }};
        plat_caja_reinicia();
        uint16_t gpi = 0, gpf = 3;
        BOOL bgpi = solo_gpi ? CIERTO : FALSO, bgpf = solo_gpi ? FALSO : CIERTO;
        EXPECT_EQ(dggpigpf_dialogo(&o, &gpi, &gpf, &bgpi, &bgpf), 0);
        EXPECT_EQ(gpi, 0);
        EXPECT_EQ(gpf, 3);
        EXPECT_EQ(plat_num_pitidos(), 2 + 1);   // each click, and the accept
    }
}

// Unmarking item 4 hides the first group's pop-up and its label and makes
// the first group the foundation; a later click on the elevation then
// drags the last mark.
TEST_F(GruposDialogo, SinGrupoInicialSuListaSeOculta)
{
    obra({1, 1, 1});
    static bool oculta;
    oculta = false;
    const obra_t *po = &o;
    guion_prueba().pasos = {[po](qdlog d) {
        qitem c = dlg_GetItem(d, 4);
        dlg_MarcaItem(c, FALSO);
        c->func(d, c, NULL);
        oculta = (dlg_GetItem(d, 6)->flags & ITEM_OCULTO) && (dlg_GetItem(d, 8)->flags & ITEM_OCULTO);
        en_altura(d, po, 6.0, '1');   // group 2
        en_altura(d, po, 6.0, '1');
        dlg_PulsaBoton(d, 0, NULL);
    }};
    uint16_t gpi = 1, gpf = 3;
    BOOL bgpi = CIERTO, bgpf = CIERTO;
    EXPECT_EQ(dggpigpf_dialogo(&o, &gpi, &gpf, &bgpi, &bgpf), 0);
    EXPECT_TRUE(oculta);
    EXPECT_EQ(bgpi, FALSO);
    EXPECT_EQ(gpi, 0);
    EXPECT_EQ(gpf, 2);
}

}  // namespace

// Tests of the international settings: a language chosen rebuilds the
// dialog in it with the other choices kept (and a cancel keeps the old
// language), one code alone stands where the heading was, and a cancel
// still writes internac.ini and asks the application's check.
#include "prueba_dialogo.h"

#include "convers.h"
#include "dlgidiom.h"
#include "dlginfo.h"
#include "entunid.h"
#include "popupitm.h"

namespace {

static BOOL sin_bloqueo() { return FALSO; }

// What the dialog's event function does at the first turn of each run.
struct Turno {
    std::vector<std::pair<int16_t, int16_t>> elige;   // (item, row) pop-up choices
    int16_t boton = -1;                                 // then a click on this button (-1 none)
};
static std::vector<Turno> s_turnos;
static std::vector<std::string> s_titulos;
static std::vector<int16_t> s_horm;
static std::vector<qdlog> s_vistos;
static std::vector<rect16_t> s_rect9, s_rect4;
static std::vector<bool> s_visible8, s_visible11;

static int16_t guion(qdlog d, qevt)
{
    for (qdlog v : s_vistos)
        if (v == d) return 1;
    s_vistos.push_back(d);
    s_titulos.push_back(d->titulo != nullptr ? d->titulo : "");
    s_horm.push_back(pop_GetSeleccion(d, 9));
    s_rect9.push_back(dlg_GetItem(d, 9)->ritem);
    s_rect4.push_back(dlg_GetItem(d, 4)->ritem);
    s_visible8.push_back(dlg_ItemVisible(dlg_GetItem(d, 8)));
    s_visible11.push_back(dlg_ItemVisible(dlg_GetItem(d, 11)));
    if (s_turnos.empty()) return 1;
    Turno t = s_turnos.front();
    s_turnos.erase(s_turnos.begin());
    for (auto [item, fila] : t.elige) plat_mensaje_publica(d->hdlg, DLG_MSG_POPUP, static_cast<plat_wparam_t>(fila), item);
    if (t.boton >= 0) {
        qitem b = t.boton == 0 ? d->OKBoton : d->CancelBoton;
        plat_rect_t r;
        plat_ventana_rect(b->hWControl, &r);
        plat_entrada_pausa(10);
        plat_entrada_clic((r.izq + r.der) / 2, (r.arr + r.abj) / 2, 0);
    }
    return 1;
}

static int s_comprobaciones = 0;
static int16_t s_respuestas[4] = {1, 1, 1, 1};
static int16_t comprueba(internacional_t *) { return s_respuestas[s_comprobaciones++ & 3]; }

class Internacional_ : public PruebaDialogo {
protected:
    void SetUp() override
    {
        PruebaDialogo::SetUp();
        plat_ventana_pon_gancho_bloqueo(sin_bloqueo);
        // language 2: the catalog as it stands
        std::filesystem::copy_file(unidad.en("usr/VELK/BRALDEN/ENTORNO.t01"), unidad.en("usr/VELK/BRALDEN/ENTORNO.t02"));
        res_InicRecursos(ENTORNO_RECURSOS, 1);
        idn_PonFuncionDialogo(guion);
        idn_PonCompruebaInternacional(comprueba);
        idn_RegistraNormas(CIERTO, CIERTO, CIERTO);
        s_turnos.clear();
        s_titulos.clear();
        s_horm.clear();
        s_vistos.clear();
        s_rect9.clear();
        s_rect4.clear();
        s_visible8.clear();
        s_visible11.clear();
        s_comprobaciones = 0;
        for (auto &r : s_respuestas) r = 1;
    }
    void TearDown() override
    {
        idn_PonFuncionDialogo(nullptr);
        PruebaDialogo::TearDown();
    }
    static internacional_t inicial()
    {
        internacional_t v = {1, 1, 1, 1, 1};
        return v;
    }
};

TEST_F(Internacional_, OtroIdiomaReconstruyeElDialogoYConservaLoDemas)
{
    internacional_t v = inicial();
    s_turnos = {Turno{{{9, 2}, {3, 1}}, -1},   // a concrete code, then language 2
                Turno{{}, 1}};                 // rebuilt: cancel
    EXPECT_EQ(idn_DlogNormas(&v), 0);
    ASSERT_EQ(s_vistos.size(), 2u);            // built twice
    EXPECT_EQ(s_horm[0], 0);
    EXPECT_EQ(s_horm[1], 2);                   // the choice made before the language changed
    EXPECT_EQ(v.idioma, 1);                    // cancelled: the old language stays
    EXPECT_EQ(v.norma, 1);
    EXPECT_EQ(res_GetIdiomaDefecto(), 1);      // and the sets are back in it

    s_vistos.clear();
    s_turnos = {Turno{{{3, 1}}, -1}, Turno{{{13, 4}}, 0}};
    EXPECT_EQ(idn_DlogNormas(&v), 1);
    EXPECT_EQ(v.idioma, 2);
    EXPECT_EQ(v.normaAceroLam, 5);
    EXPECT_EQ(v.sistema_unidades, 1);
}

TEST_F(Internacional_, UnaSolaNormaOcupaElLugarDelItem4)
{
    idn_RegistraNormas(CIERTO, FALSO, FALSO);
    internacional_t v = inicial();
    s_turnos = {Turno{{{9, 6}}, 0}};
    EXPECT_EQ(idn_DlogNormas(&v), 1);
    ASSERT_EQ(s_vistos.size(), 1u);
    EXPECT_EQ(s_rect9[0].left, s_rect4[0].left);
    EXPECT_EQ(s_rect9[0].top, s_rect4[0].top);
    EXPECT_FALSE(s_visible8[0]);               // no label for the one code
    EXPECT_FALSE(s_visible11[0]);
    EXPECT_EQ(v.norma, 7);
    EXPECT_EQ(v.normaAceroConf, 1);            // not offered: unchanged
}

TEST_F(Internacional_, CancelarTambienGrabaYPreguntaALaAplicacion)
{
    internacional_t v = inicial();
    v.norma = 3;
    v.normaAceroConf = 2;
    v.normaAceroLam = 2;
    s_respuestas[0] = 0;                       // the application refuses the first round
    s_turnos = {Turno{{}, 1}, Turno{{}, 1}};
    EXPECT_EQ(idn_DlogInternacional(&v, nullptr), 0);
    EXPECT_EQ(s_comprobaciones, 2);
    EXPECT_EQ(s_vistos.size(), 2u);
    std::string ini = UnidadPrueba::lee(unidad.en("usr/VELK/BRALDEN/internac.ini"));
    EXPECT_NE(ini.find("Norma=3"), std::string::npos) << ini;
}

// The catalog's texts (count, then a zero, a 16-bit length and the bytes of each).
static std::vector<std::string> textos_catalogo(const std::string &bytes)
{
    std::vector<std::string> t;
    if (bytes.size() < 4) return t;
    uint32_t n = 0;
    for (int k = 0; k < 4; k++) n |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[static_cast<size_t>(k)])) << (8 * k);
    size_t i = 4;
    for (uint32_t j = 0; j < n && i + 3 <= bytes.size(); j++) {
        size_t l = static_cast<uint8_t>(bytes[i + 1]) | static_cast<size_t>(static_cast<uint8_t>(bytes[i + 2])) << 8;
        i += 3;
        if (i + l > bytes.size()) break;
        t.push_back(bytes.substr(i, l));
        i += l;
    }
    return t;
}

TEST_F(Internacional_, OtroIdiomaRecargaLosNombresDeLasUnidades)
{
    std::vector<std::string> t = textos_catalogo(UnidadPrueba::lee(unidad.en("usr/VELK/BRALDEN/ENTORNO.t01")));
    ASSERT_GT(t.size(), 1180u);
    ASSERT_EQ(t[1180], "t");   // tonnes, the unit of kind 1 in system 1
    t[1180] = "tf";
    catalogo("BRALDEN/ENTORNO", 2, t);
    ent_carga_unidades();
    ent_recarga_unidades();   // the names of language 1, whatever a test before left
    Internacional.sistema_unidades = 1;
    EXPECT_STREQ(conv_texto_unidad(1), "t");
    internacional_t v = inicial();
    s_turnos = {Turno{{{3, 1}}, -1}, Turno{{}, 0}};   // language 2, accepted
    EXPECT_EQ(idn_DlogInternacional(&v, nullptr), 1);
    EXPECT_STREQ(conv_texto_unidad(1), "tf");
    // back in language 1 the names follow again
    s_vistos.clear();
    s_turnos = {Turno{{{3, 0}}, -1}, Turno{{}, 0}};
    EXPECT_EQ(idn_DlogInternacional(&v, nullptr), 1);
    EXPECT_STREQ(conv_texto_unidad(1), "t");
}

}  // namespace

// The wind dialogs of the national codes: each one's radios and entries
// with stored values off their lists or ranges, what accepting writes and
// cancelling leaving the job byte for byte.
#include <gtest/gtest.h>

#include <algorithm>

#include "dgbrapar.h"
#include "dgcirsoc.h"
#include "dgnormv.h"
#include "dgnri.h"
#include "dgurugua.h"
#include "popupitm.h"
#include "dgvtomex.h"
#include "prueba_viento.h"

namespace {

class DialogosNormas : public PruebaViento {
protected:
    void SetUp() override
    {
        PruebaViento::SetUp();
        plantas({{3, 3}, {3, 3}});
    }
    static bool marcado(int16_t id) { return dlg_ItemMarcado(it(id)) != FALSO; }
    // The focus given to an item, then the dialog's event hook run.
    static void enfoca(int16_t id)
    {
        dlg_SetFoco(dlg(), it(id), 0);
        if (dlg()->func != nullptr) dlg()->func(dlg(), nullptr);
    }
    static int num_items()
    {
        int n = 0;
        for (qitem i = dlg()->primerItem; i != nullptr; i = i->siguiente) n++;
        return n;
    }
    static std::string titulo() { return dlg()->titulo != nullptr ? dlg()->titulo : ""; }
};

// The NTE, RSA and Italian dialog shows each code's title and items and no
// other; each popup stores its index into its code's field.
TEST_F(DialogosNormas, NteRsaItalia)
{
    struct Caso2 {
        int32_t codigo;
        uint16_t titulo;
        std::vector<int16_t> visibles;
        std::vector<std::pair<int16_t, int16_t>> elecciones;   // popup, entry
    };
    const Caso2 casos[] = {
        {VNT_NTE, 100, {31, 32, 35, 36}, {{32, 3}, {36, 1}}},
        {VNT_RSA, 92, {29, 30, 31, 34}, {{30, 1}, {34, 1}}},
        {VNT_ITALIA, 93, {31, 33}, {{33, 2}}},
    };
    for (const Caso2 &c : casos) {
        obra_.viento.viento = c.codigo;
        EXPECT_EQ(corre({[&] {
                             EXPECT_EQ(titulo(), viento_texto(c.titulo));
                             for (int16_t id = 29; id <= 36; id++) {
                                 const bool v = std::find(c.visibles.begin(), c.visibles.end(), id) != c.visibles.end();
                                 EXPECT_EQ(visible(id), v) << c.codigo << " " << id;
                             }
                             for (auto [id, k] : c.elecciones) elige(id, k);
                         },
                         acepta},
                        [&] { return dgnri_dialogo(&obra_); }),
                  1);
    }
    const viento_t &v = obra_.viento;
    EXPECT_EQ(v.viento_NTE.zona, 3);
    EXPECT_EQ(v.viento_NTE.situacion, 1);
    EXPECT_EQ(v.viento_RSA.rugosidad, 1);
    EXPECT_EQ(v.viento_RSA.zona, 1);
    EXPECT_EQ(v.viento_ITALIA.zona, 2);
    EXPECT_EQ(informes_con("Expresi"), 0);
}

// A stored zone beyond its popup is reported once and shown as the last
// entry; cancelling keeps it, accepting stores the entry shown.  Choices
// made before a cancel leave the job as it was.
TEST_F(DialogosNormas, NteZonaFueraDeLista)
{
    obra_.viento.viento = VNT_NTE;
    obra_.viento.viento_NTE.zona = 7;
    const std::string antes = estado();
    EXPECT_EQ(corre({[] {
                         EXPECT_EQ(pop_GetSeleccion(dlg(), 32), 3);
                         elige(36, 1);
                     },
                     cancela},
                    [&] { return dgnri_dialogo(&obra_); }),
              0);
    EXPECT_EQ(estado(), antes);
    EXPECT_EQ(informes_con("indice del menu"), 1);
    EXPECT_EQ(corre({acepta}, [&] { return dgnri_dialogo(&obra_); }), 1);
    EXPECT_EQ(obra_.viento.viento_NTE.zona, 3);
    EXPECT_EQ(obra_.viento.viento_NTE.situacion, 0);
}

// A speed factor of 1.3 (off the list) marks the first radio: cancelling
// keeps 1.3, accepting stores 1.16.  A roughness on the list marks its
// radio; the radios set their values; the speed refuses 95 silently; the
// code's coefficient maximum is 2.2.
TEST_F(DialogosNormas, Cirsoc)
{
    obra_.viento.viento = VNT_CIRSOC;
    obra_.viento.viento_CIRSOC = {27.2, 1.3, 0.2};
    const std::string antes = estado();
    EXPECT_EQ(corre({[] {
                         EXPECT_TRUE(marcado(28));
                         EXPECT_TRUE(marcado(37));
                         pulsa(31);
                         escribe(43, "50");
                     },
                     cancela},
                    [&] { return dgcirsoc_dialogo(&obra_); }),
              0);
    EXPECT_EQ(estado(), antes);
    EXPECT_EQ(corre({[] {
                         EXPECT_EQ(texto(43), "27.20");
                     },
                     acepta},
                    [&] { return dgcirsoc_dialogo(&obra_); }),
              1);
    EXPECT_DOUBLE_EQ(obra_.viento.viento_CIRSOC.coef_velocidad, 1.16);
    EXPECT_DOUBLE_EQ(obra_.viento.viento_CIRSOC.rugosidad, 0.2);
    EXPECT_EQ(corre({[] {
                         pulsa(31);
                         pulsa(35);
                         escribe(43, "95");
                         EXPECT_EQ(texto(43), "27.20");
                         escribe(43, "40.506");
                         escribe(7, "2.2");
                         escribe(9, "2.3");
                         pulsa(32);
                         pulsa(34);
                     },
                     acepta},
                    [&] { return dgcirsoc_dialogo(&obra_); }),
              1);
    const viento_t &v = obra_.viento;
    EXPECT_DOUBLE_EQ(v.viento_CIRSOC.coef_velocidad, 2.13);
    EXPECT_DOUBLE_EQ(v.viento_CIRSOC.rugosidad, 0.005);
    EXPECT_DOUBLE_EQ(v.viento_CIRSOC.velocidad, 40.51);
    EXPECT_DOUBLE_EQ(v.coef_mas_x, 2.2);
    EXPECT_DOUBLE_EQ(v.coef_menos_x, 1.0);
    EXPECT_EQ(cajas_con(viento_texto(75)), 1);
    EXPECT_EQ(cajas_con(viento_texto(76)), 1);
    EXPECT_EQ(informes_con("Expresi"), 0);
}

// A terrain type of 5 marks no radio and is kept on accept; the entries
// refuse values off their ranges with a box and keep the stored value.
TEST_F(DialogosNormas, Mexico)
{
    obra_.viento.viento = VNT_MEXICO;
    obra_.viento.viento_MEXICO = {30, 5, 1.3};
    EXPECT_EQ(corre({[] {
                         EXPECT_FALSE(marcado(32) || marcado(33) || marcado(34));
                         escribe(28, "5");
                         escribe(37, "-10.5");
                         escribe(37, "-10");
                     },
                     acepta},
                    [&] { return dgvtomex_dialogo(&obra_); }),
              1);
    EXPECT_EQ(obra_.viento.viento_MEXICO.tipo_terreno, 5);
    EXPECT_DOUBLE_EQ(obra_.viento.viento_MEXICO.presion, 30.0);
    EXPECT_DOUBLE_EQ(obra_.viento.viento_MEXICO.coef_presion, -10.0);
    EXPECT_EQ(cajas_con("10.00 y 100.00"), 1);
    EXPECT_EQ(cajas_con("-10.00 y 10.00"), 1);

    const std::string antes = estado();
    EXPECT_EQ(corre({[] {
                         pulsa(33);
                         escribe(28, "55");
                     },
                     cancela},
                    [&] { return dgvtomex_dialogo(&obra_); }),
              0);
    EXPECT_EQ(estado(), antes);
    EXPECT_EQ(corre({[] {
                         pulsa(33);
                         escribe(28, "55");
                         pulsa(30);
                         pulsa(35);
                         pulsa(38);
                     },
                     acepta},
                    [&] { return dgvtomex_dialogo(&obra_); }),
              1);
    EXPECT_EQ(obra_.viento.viento_MEXICO.tipo_terreno, 1);
    EXPECT_DOUBLE_EQ(obra_.viento.viento_MEXICO.presion, 55.0);
    for (uint16_t t : {72, 73, 74}) EXPECT_EQ(cajas_con(viento_texto(t)), 1) << t;
}

// A Brazilian statistical factor of 0.9 marks the first radio and is
// stored as 1.1 on accept; the speed is whole and refuses 75 silently; the
// radios and popups store their values; the hill picture takes the map's
// place while a topographic item has the focus.
TEST_F(DialogosNormas, Brasil)
{
    obra_.viento.viento = VNT_BRASIL;
    obra_.viento.viento_BRASIL.factor_estadistico = 0.9;
    const std::string antes = estado();
    EXPECT_EQ(corre({[] {
                         EXPECT_EQ(titulo(), viento_texto(94));
                         EXPECT_TRUE(marcado(30));
                         EXPECT_TRUE(marcado(52));
                         EXPECT_TRUE(marcado(55));
                         EXPECT_TRUE(visible(27));
                         EXPECT_FALSE(visible(37));
                         enfoca(46);
                         EXPECT_FALSE(visible(27));
                         EXPECT_TRUE(visible(37));
                         enfoca(47);
                         EXPECT_TRUE(visible(37));
                         enfoca(35);
                         EXPECT_TRUE(visible(27));
                         EXPECT_FALSE(visible(37));
                         pulsa(33);
                         elige(46, 2);
                     },
                     cancela},
                    [&] { return dgbrapar_dialogo(&obra_); }),
              0);
    EXPECT_EQ(estado(), antes);
    EXPECT_EQ(corre({[] {
                         escribe(35, "75");
                         EXPECT_EQ(texto(35), "45");
                         escribe(35, "52.6");
                         EXPECT_EQ(texto(35), "53");
                         pulsa(49);
                         pulsa(56);
                         elige(38, 3);
                         elige(48, 1);
                         escribe(7, "2.5");
                         pulsa(41);
                     },
                     acepta},
                    [&] { return dgbrapar_dialogo(&obra_); }),
              1);
    const viento_codigo_t &b = obra_.viento.viento_BRASIL;
    EXPECT_DOUBLE_EQ(b.factor_estadistico, 1.1);
    EXPECT_DOUBLE_EQ(b.velocidad_basica, 53.0);
    EXPECT_EQ(b.categoria, 0);
    EXPECT_EQ(b.clase, 2);
    EXPECT_DOUBLE_EQ(b.factor_topografico_mas_x, 1.82);
    EXPECT_DOUBLE_EQ(b.factor_topografico_menos_y, 1.2);
    EXPECT_DOUBLE_EQ(b.factor_topografico_menos_x, 1.0);
    EXPECT_DOUBLE_EQ(obra_.viento.coef_mas_x, 2.5);
    EXPECT_EQ(cajas_con(viento_texto(81)), 1);
    EXPECT_EQ(informes_con("Expresi"), 0);
}

// The Paraguayan data are edited under its code, the Brazilian ones left
// alone; a topographic factor of 1.1 leaves its popup as loaded and is
// kept unless an entry is chosen.
TEST_F(DialogosNormas, Paraguay)
{
    obra_.viento.viento = VNT_PARAGUAY;
    obra_.viento.viento_PARAGUAY.factor_topografico_mas_y = 1.1;
    obra_.viento.viento_PARAGUAY.factor_topografico_menos_y = 1.5;
    const viento_codigo_t brasil = obra_.viento.viento_BRASIL;
    EXPECT_EQ(corre({[] {
                         EXPECT_EQ(titulo(), viento_texto(95));
                         EXPECT_EQ(pop_GetSeleccion(dlg(), 47), 0);
                         EXPECT_EQ(pop_GetSeleccion(dlg(), 48), 2);
                         EXPECT_TRUE(marcado(51));
                         pulsa(34);
                         escribe(7, "1.5");
                         pulsa(41);
                     },
                     acepta},
                    [&] { return dgbrapar_dialogo(&obra_); }),
              1);
    const viento_codigo_t &p = obra_.viento.viento_PARAGUAY;
    EXPECT_DOUBLE_EQ(p.factor_topografico_mas_y, 1.1);
    EXPECT_DOUBLE_EQ(p.factor_estadistico, 0.82);
    EXPECT_DOUBLE_EQ(obra_.viento.coef_mas_x, 1.0);
    EXPECT_EQ(memcmp(&brasil, &obra_.viento.viento_BRASIL, sizeof brasil), 0);
    EXPECT_EQ(cajas_con(viento_texto(82)), 1);
}

// Uruguay: values off the radio groups mark their first radios, stored on
// accept; the level refuses 2500 silently and keeps two decimals; the
// level picture takes the table's place while the level has the focus.
TEST_F(DialogosNormas, Uruguay)
{
    obra_.viento.viento = VNT_URUGUAY;
    obra_.viento.viento_URUGUAY = {40.0, 1.2, 9, 1.15, 12.5};
    const std::string antes = estado();
    EXPECT_EQ(corre({[] {
                         EXPECT_TRUE(marcado(48));
                         EXPECT_TRUE(marcado(44));
                         EXPECT_TRUE(marcado(40));
                         EXPECT_TRUE(marcado(33));
                         EXPECT_FALSE(visible(27));
                         EXPECT_TRUE(visible(38));
                         enfoca(52);
                         EXPECT_TRUE(visible(27));
                         EXPECT_FALSE(visible(38));
                         enfoca(38);
                         EXPECT_TRUE(visible(27));
                         enfoca(35);
                         EXPECT_FALSE(visible(27));
                         EXPECT_TRUE(visible(38));
                         pulsa(49);
                         escribe(52, "100");
                     },
                     cancela},
                    [&] { return dgurugua_dialogo(&obra_); }),
              0);
    EXPECT_EQ(informes_con("Expresi"), 0);
    EXPECT_EQ(estado(), antes);
    EXPECT_EQ(corre({[] {
                         EXPECT_EQ(texto(52), "12.5");
                         escribe(52, "2500");
                         EXPECT_EQ(texto(52), "12.5");
                         escribe(52, "35.257");
                         pulsa(37);
                         pulsa(43);
                         pulsa(46);
                         for (int16_t id : {28, 31, 39, 51}) pulsa(id);
                     },
                     acepta},
                    [&] { return dgurugua_dialogo(&obra_); }),
              1);
    const viento_URUGUAY_t &u = obra_.viento.viento_URUGUAY;
    EXPECT_DOUBLE_EQ(u.velocidad, 43.9);
    EXPECT_DOUBLE_EQ(u.factor_velocidad_1, 0.9);
    EXPECT_EQ(u.categoria, 3);
    EXPECT_DOUBLE_EQ(u.factor_velocidad_2, 0.8);
    EXPECT_DOUBLE_EQ(u.cota_base, 35.26);
    for (uint16_t t : {89, 90, 91, 99}) EXPECT_EQ(cajas_con(viento_texto(t)), 1) << t;
}

// A dialog opened under a code that is not its own reports it, and its
// module's copies are free again for the next dialog.
TEST_F(DialogosNormas, CodigoAjeno)
{
    struct Caso {
        int16_t (*dialogo)(obra_t *);
        const char *condicion;
    };
    const Caso casos[] = {
        {dgcirsoc_dialogo, "m_viento.viento == VNT_CIRSOC"},
        {dgurugua_dialogo, "m_viento.viento == VNT_URUGUAY"},
        {dgbrapar_dialogo, "m_viento.viento == VNT_BRASIL || m_viento.viento == VNT_PARAGUAY"},
        {dgnri_dialogo, "m_viento.viento == VNT_NTE || m_viento.viento == VNT_RSA"},
    };
    obra_.viento.viento = VNT_MEXICO;
    for (const Caso &c : casos) {
        EXPECT_EQ(corre({cancela}, [&] { return c.dialogo(&obra_); }), 0);
        EXPECT_EQ(corre({cancela}, [&] { return c.dialogo(&obra_); }), 0);
        EXPECT_EQ(informes_con(c.condicion), 2) << c.condicion;
    }
    EXPECT_EQ(informes_con("m_planta == NULL"), 0);
}

// The dialog of the code in force: each code opens its own (told by its
// title or its items); a cancel just after the code was chosen sets it back
// to none, any other cancel keeps it; no code is an internal error.
TEST_F(DialogosNormas, DialogoDeLaNorma)
{
    struct Caso {
        int32_t codigo;
        std::function<bool()> es_suyo;
    };
    const Caso casos[] = {
        {VNT_NTE, [] { return titulo() == viento_texto(100); }},
        {VNT_RSA, [] { return titulo() == viento_texto(92); }},
        {VNT_ITALIA, [] { return titulo() == viento_texto(93); }},
        {VNT_CIRSOC, [] { return titulo() == viento_texto(70); }},
        {VNT_BRASIL, [] { return titulo() == viento_texto(94); }},
        {VNT_PARAGUAY, [] { return titulo() == viento_texto(95); }},
        {VNT_URUGUAY, [] { return num_items() == 54; }},
        {VNT_MEXICO, [] { return num_items() == 39; }},
        {VNT_GENERAL, [] { return num_items() == 44; }},
    };
    for (const Caso &c : casos) {
        obra_.viento.viento = c.codigo;
        bool suyo = false;
        EXPECT_EQ(corre({[&] { suyo = c.es_suyo(); }, cancela}, [&] { return dgnormv_dialogo(&obra_, FALSO); }), 0);
        EXPECT_TRUE(suyo) << c.codigo;
        EXPECT_EQ(obra_.viento.viento, c.codigo);
        EXPECT_EQ(corre({cancela}, [&] { return dgnormv_dialogo(&obra_, CIERTO); }), 0);
        EXPECT_EQ(obra_.viento.viento, VNT_NINGUNO) << c.codigo;
    }
    obra_.viento.viento = VNT_MEXICO;
    EXPECT_EQ(corre({acepta}, [&] { return dgnormv_dialogo(&obra_, CIERTO); }), 1);
    EXPECT_EQ(obra_.viento.viento, VNT_MEXICO);
    EXPECT_EQ(informes_con("Expresi"), 0);
    obra_.viento.viento = VNT_NINGUNO;
    EXPECT_EQ(dgnormv_dialogo(&obra_, FALSO), 0);
    EXPECT_EQ(informes_con("INTERNO"), 1);
}

// The hill picture for the language and the screen.
TEST(ImagenCerro, PorIdiomaYPantalla)
{
    EXPECT_STREQ(dgbrapar_imagen_cerro(3, 800, 600), "/usr/VELK/BRALDEN/MORRO1.MMN");
    EXPECT_STREQ(dgbrapar_imagen_cerro(6, 1024, 768), "/usr/VELK/BRALDEN/MORRO.MMN");
    EXPECT_STREQ(dgbrapar_imagen_cerro(1, 1280, 700), "/usr/VELK/BRALDEN/CERRO1.MMN");
    EXPECT_STREQ(dgbrapar_imagen_cerro(2, 1280, 1024), "/usr/VELK/BRALDEN/CERRO.MMN");
}

}  // namespace

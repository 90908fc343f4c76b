// Printing on the virtual printer: a job of two pages with lines, turned
// characters and pens (the page images and the transcript the platform
// keeps), the page measures of a 210 x 297 mm printer, refused documents
// and pages, and the test page with its report.
#include "perifimp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "plat_caja.h"
#include "plat_pantalla.h"
#include "plat_impresora.h"
#include "prueba_fuentes.h"
#include "prueba_informes.h"
#include "prueba_perifericos.h"
#include "prueba_unidad.h"
#include "velkperi.h"

namespace {

class Impresion : public PruebaCatalogo {
protected:
    Impresion() : PruebaCatalogo(2300, {{938, "No se puede iniciar la impresi\xA2n del documento"}}) {}
    lista_perifericos_t perif = {};
    std::filesystem::path paginas;
    void SetUp() override
    {
        PruebaCatalogo::SetUp();
        msg_selecciona_catalogo(MSG_CATALOGO_ENTORNO, static_cast<int16_t>(Internacional.idioma));
        prueba_instala_fuentes(unidad.actual());
        prueba_instala_perifericos(unidad);
        unidad.pon("VELK_IMPRESORAS", prueba_perfil_impresoras(unidad));
        paginas = unidad.en("IMPRESION");
        std::filesystem::create_directories(paginas);
        unidad.pon("VELK_IMPRESION", "\\IMPRESION");
        ASSERT_TRUE(perif_lee_perifericos(&perif));
        ASSERT_EQ(perif.numero, 3);
    }
    void TearDown() override
    {
        perif_libera_perifericos(&perif);
        unsetenv("VELK_IMP_FALLO");
        msg_selecciona_catalogo(NULL, static_cast<int16_t>(Internacional.idioma));
        PruebaCatalogo::TearDown();
    }
    static std::vector<std::string> lineas(const std::filesystem::path &f)
    {
        std::vector<std::string> v;
        std::ifstream in(f);
        for (std::string l; std::getline(in, l);) v.push_back(l);
        return v;
    }
    static std::string cajas()
    {
        std::string s;
        for (int i = 0; i < plat_caja_num_mostradas(); i++) s += std::string(plat_caja_mostrada(i)->texto) + "\n";
        return s;
    }
    std::string mensajes() const
    {
        const std::filesystem::path f = unidad.en("usr/VELK/BRALDEN/MENSAJES.LST");
        return std::filesystem::exists(f) ? UnidadPrueba::lee(f) : "";
    }
};

// The Laser of the profile: 300 dpi, 210 x 297 mm printable, which is its
// sheet (the device's settings turn it).
TEST_F(Impresion, MedidasDeLaHoja)
{
    plat_imp_t *dc = perif_crea_dc(&perif.lista[0].impwin);
    ASSERT_NE(dc, nullptr);
    const int w = plat_imp_capacidad(dc, PLAT_CAP_HORZRES), h = plat_imp_capacidad(dc, PLAT_CAP_VERTRES);
    int32_t ppx = 0, ppy = 0;
    EXPECT_TRUE(perif_pixels_por_pulgada(dc, &ppx, &ppy));   // the profile's 300 dpi
    EXPECT_EQ(ppx, 300);
    EXPECT_EQ(ppy, 300);
    EXPECT_FALSE(perif_pixels_por_pulgada(nullptr, &ppx, &ppy));
    EXPECT_EQ(ppx, 0);
    plat_imp_borra_dc(dc);
    int16_t an, al, iz, de, ar, ab;
    ASSERT_TRUE(perif_area_imprimible(&perif.lista[0].impwin, &an, &al, &iz, &de, &ar, &ab));
    // the pixels at 300 dpi in tenths of a millimetre, the borders none
    EXPECT_EQ(an, w * 254 / 300);
    EXPECT_EQ(al, h * 254 / 300);
    EXPECT_EQ(std::min(an, al), 2099);   // 210 mm less the pixel steps
    for (int16_t b : {iz, de, ar, ab}) EXPECT_EQ(b, 0);
}

// Two pages: the job's state through them, the characters in the
// transcript at their pixels (x·300/254, 3507 − y·300/254), one font for
// equal characters and a new one for another orientation or cell, pens
// 1 to 4 and a width out of range clamped; the two page images written.
TEST_F(Impresion, UnTrabajoDeDosPaginas)
{
    plat_imp_t *dc = perif_inicia_listado(&perif, 0, "Prueba");
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(perif_estado_listado(), 1);
    const int fuentes = perif_fuentes_creadas();
    ASSERT_EQ(perif_inicia_pagina(dc), 1);
    EXPECT_EQ(perif_estado_listado(), 2);
    perif_linea(dc, 0, 0, 1000, 1000);
    perif_caracter(dc, 254, 254, 0, 100, 80, 'A');
    perif_caracter(dc, 508, 254, 0, 100, 80, 'B');
    EXPECT_EQ(perif_fuentes_creadas(), fuentes + 1);
    perif_caracter(dc, 762, 254, 900, 100, 80, 'C');
    perif_caracter(dc, 1016, 254, 2700, 100, 80, 'D');
    EXPECT_EQ(perif_fuentes_creadas(), fuentes + 3);
    for (int16_t p = 1; p <= 4; p++) {
        perif_pluma(dc, p, 0);
        perif_linea(dc, 100, 100 * p, 1000, 100 * p);
    }
    prueba_omite(1);
    perif_pluma(dc, 7, 1);   // reported, drawn 4 wide
    perif_linea(dc, 100, 500, 1000, 500);
    perif_fin_pagina(dc);
    EXPECT_EQ(perif_estado_listado(), 1);
    ASSERT_EQ(perif_inicia_pagina(dc), 1);
    perif_caracter(dc, 254, 254, 2700, 100, 80, 'E');   // the job's font kept over the page
    EXPECT_EQ(perif_fuentes_creadas(), fuentes + 3);
    perif_caracter(dc, 254, 508, 2700, 100, 60, 'F');   // another cell
    EXPECT_EQ(perif_fuentes_creadas(), fuentes + 4);
    perif_fin_pagina(dc);
    const int alto = plat_imp_capacidad(dc, PLAT_CAP_VERTRES);
    EXPECT_EQ(alto, 2480);
    std::string documento = plat_imp_documento(dc);   // a path of the drive
    std::replace(documento.begin(), documento.end(), '\\', '/');
    documento = unidad.en(documento.substr(1)).string();
    EXPECT_EQ(plat_imp_num_paginas(dc), 2);
    perif_fin_listado(dc);
    EXPECT_EQ(perif_estado_listado(), 0);

    const std::vector<std::string> t = lineas(documento + ".txt");
    // the device's settings turn the sheet (297 mm across): rows from alto - 1 up
    const std::string a = std::to_string(alto - 1 - 300), b = std::to_string(alto - 1 - 600);
    const std::vector<std::string> esperado = {"pagina 1",       "300 " + a + " A", "600 " + a + " B", "900 " + a + " C",
                                               "1200 " + a + " D", "pagina 2",       "300 " + a + " E", "300 " + b + " F"};
    EXPECT_EQ(t, esperado) << documento;
    EXPECT_TRUE(std::filesystem::exists(documento + "-001.png"));
    EXPECT_TRUE(std::filesystem::exists(documento + "-002.png"));
}

// A document the system refuses: said, no job, the program goes on; a
// second page refused draws nothing and the job still ends.
TEST_F(Impresion, DocumentoYPaginaRechazados)
{
    setenv("VELK_IMP_FALLO", "StartDoc", 1);
    EXPECT_EQ(perif_inicia_listado(&perif, 0, "Rechazado"), nullptr);
    EXPECT_EQ(perif_estado_listado(), 0);
    EXPECT_NE(cajas().find("del documento Rechazado (Laser)"), std::string::npos)
        << cajas();
    setenv("VELK_IMP_FALLO", "StartPage:2", 1);
    plat_imp_t *dc = perif_inicia_listado(&perif, 0, "Dos");
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(perif_inicia_pagina(dc), 1);
    perif_fin_pagina(dc);
    EXPECT_EQ(perif_inicia_pagina(dc), 0);
    EXPECT_EQ(perif_estado_listado(), 1);
    prueba_omite(1);
    perif_caracter(dc, 0, 0, 0, 100, 80, 'A');   // out of turn: nothing
    perif_fin_listado(dc);
    EXPECT_EQ(perif_estado_listado(), 0);
}

// The test page: one page with the title, the corners and the measures in
// the transcript; its report in its folder under the driver's name made
// safe ("HP/Laser 5" is "HP_Laser_5"), never elsewhere.
TEST_F(Impresion, HojaDePruebaYSuInforme)
{
    char ruta[VELK_MAX_PATH];
    perif_ruta_informe_prueba("HP/Laser 5", ruta, sizeof ruta);
    EXPECT_STREQ(ruta, "/usr/velk/win32/HP_Laser_5.txt");
    perif_ruta_informe_prueba("../../etc", ruta, sizeof ruta);
    EXPECT_STREQ(ruta, "/usr/velk/win32/______etc.txt");
    perif_ruta_informe_prueba("", ruta, sizeof ruta);
    EXPECT_STREQ(ruta, "/usr/velk/win32/_.txt");

    snprintf(perif.lista[0].impwin.driver, sizeof perif.lista[0].impwin.driver, "%s", "HP/Laser 5");
    ASSERT_TRUE(perif_hoja_prueba(&perif, 0));
    EXPECT_EQ(perif_estado_listado(), 0);
    const std::filesystem::path informe = unidad.en("usr/VELK/win32/HP_Laser_5.txt");
    std::string hallados;
    for (const auto &e : std::filesystem::recursive_directory_iterator(unidad.en("")))
        if (e.path().filename() == "HP_Laser_5.txt") hallados += e.path().string() + "\n";
    ASSERT_TRUE(std::filesystem::exists(informe)) << mensajes() << cajas() << hallados;
    const std::vector<std::string> l = lineas(informe);
    ASSERT_GT(l.size(), 10u);
    EXPECT_EQ(l[0], "DATOS DE \"Laser\" (HP/Laser 5.drv, LPT1:)");
    plat_imp_t *dc = perif_crea_dc(&perif.lista[0].impwin);
    ASSERT_NE(dc, nullptr);
    const std::string horz = "HORZRES " + std::to_string(plat_imp_capacidad(dc, PLAT_CAP_HORZRES));
    plat_imp_borra_dc(dc);
    EXPECT_NE(std::find(l.begin(), l.end(), horz), l.end()) << horz;
    // the page: its transcript holds the title, the four corners and the measures
    std::string transcripcion;
    for (const auto &e : std::filesystem::directory_iterator(paginas))
        if (e.path().extension() == ".txt") transcripcion += UnidadPrueba::lee(e.path());
    // the sheet turned: 297 x 210 mm, the frame 40 mm inside it
    for (const char *t : {"gina de Prueba de Laser (HP/Laser 5.drv, LPT1:)", "LT(400, 400)", "RB(2568, 1698)",
                          "ancho_dmm = 2969", "alto_dmm  = 2099", "abj_dmm   = 0", "Pluma 4", "aeiouaoAOnNcCoa0o.2"})
        EXPECT_NE(transcripcion.find(t), std::string::npos) << t << "\n" << transcripcion;
}

}   // namespace

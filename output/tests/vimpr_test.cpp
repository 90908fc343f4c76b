// Printers and the listing print-out: the fallback file, the page layout of
// a printer with the margins of imprwin.cfg, the page image of a printed
// listing, the shared device context, long printer names, the exit write of
// the chosen printer.
#include "vimpr.h"

#include <gtest/gtest.h>

#include "plat_png.h"
#include "plat_unidad.h"
#include "prueba_listado.h"
#include "velkstr.h"

namespace {

// Runs the printer code against a profile written by the test and checks printer lists, margins,
// page layout and the printed image. The fixture points VELK_IMPRESORAS at a file on the scratch
// unit; until a test writes it there are no printers and listings go to LISTADO.TXT. Margins come
// from imprwin.cfg, separately from the profile. The chosen printer and the device context are
// kept between calls, so vimpr_termina has to run before the next test.
const char *const PERFIL =
    "[windows]\r\n"
    "device=Laser,VIRTUAL,LPT1:\r\n"
    "[devices]\r\n"
    "Laser=VIRTUAL,LPT1:,300,100,80\r\n"
    "Una impresora de nombre muy largo, 40 c=VIRTUAL,LPT3:,300,100,80\r\n";

class Impresoras : public PruebaListado {
protected:
    EntornoPrueba entorno;
    std::filesystem::path perfil() const { return unidad.raiz() / "impresoras.ini"; }
    // Only names the profile path; the file is created by pon_perfil, so a test that skips that
    // call runs without printers.
    void SetUp() override
    {
        PruebaListado::SetUp();
        entorno.pon("VELK_IMPRESORAS", perfil().string());
    }
    // The base teardown comes last because vimpr_termina can still write to the profile on the
    // unit. A test may already have called it, so a second call must do no harm.
    void TearDown() override
    {
        vimpr_termina();   // while the profile is still the test's
        PruebaListado::TearDown();
    }
    void pon_perfil(const std::string &t = PERFIL) const { UnidadPrueba::escribe(perfil(), t); }
    void pon_config(const std::string &t) const { UnidadPrueba::escribe(unidad.en("usr/VELK/PLANOS/imprwin.cfg"), t); }
};

TEST_F(Impresoras, SinImpresoraElListadoVaALISTADO_TXT)
{
    // The margins start at 9 so that the expected 1, 1, 0, 0 can only come from the call.
    vimpr_datos_t d = {0, 0, 9, 9, 9, 9};
    vimpr_salida_t *s = vimpr_abre_salida(nullptr, &d);
    ASSERT_NE(s, nullptr);
    EXPECT_NE(s->file, nullptr);
    EXPECT_EQ(s->hdc, nullptr);
    EXPECT_EQ(d.lineasPag, 66);
    EXPECT_EQ(d.colsLinea, 80);
    EXPECT_EQ(d.margenSup, 1);
    EXPECT_EQ(d.margenInf, 1);
    EXPECT_EQ(d.margenIzq, 0);
    EXPECT_EQ(d.margenDer, 0);
    fputs("linea\r\n", s->file);
    // Closing the output also closes its file, so the text is complete when it is read back.
    vimpr_cierra_salida(s);
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("LISTADO.TXT")), "linea\r\n");
    char *n = nullptr;
    EXPECT_EQ(vimpr_impresora_actual(&n, nullptr), 0);
    EXPECT_EQ(n, nullptr);
    EXPECT_EQ(vimpr_hdc(), nullptr);
}

TEST_F(Impresoras, MargenesDeImprwinYPaginaDeLaImpresora)
{
    pon_perfil();
    // The first line carries the version, the second the top, bottom, left and right margins in
    // mm; this one row serves both printers.
    pon_config("0\t; version\r\n10\t10\t15\t15\t\r\n");
    vimpr_lista_t l = {0, 0, nullptr};
    vimpr_lee_impresoras(&l);
    ASSERT_EQ(l.numero, 2);
    EXPECT_EQ(l.predeterminada, 0);
    for (int i = 0; i < 2; i++) {
        EXPECT_EQ(l.lista[i].flag, 1);
        EXPECT_EQ(l.lista[i].datos.lineasPag, 80);    // page height, mm
        EXPECT_EQ(l.lista[i].datos.colsLinea, 100);   // page width, mm
        EXPECT_EQ(l.lista[i].datos.margenSup, 10);
        EXPECT_EQ(l.lista[i].datos.margenDer, 15);
    }
    EXPECT_STREQ(l.lista[0].puerto, "LPT1");
    EXPECT_STREQ(l.lista[1].nombre, "Una impresora de nombre muy lar");   // 31 characters
    // Only entry 0 is changed, and the saved row takes its 20 as the third column although entry 1
    // still holds 15.
    l.lista[0].datos.margenIzq = 20;
    vimpr_graba_impresoras(&l);
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("usr/VELK/PLANOS/imprwin.cfg")), "0\t; version\r\n10\t10\t20\t15\t\r\n");
    vimpr_libera_lista(&l);
    EXPECT_EQ(l.lista, nullptr);

    // A listing on it: 300 dots an inch, margins 10, 10, 15, 15.
    pon_config("0\t; version\r\n10\t10\t15\t15\t\r\n");
    vimpr_datos_t d;
    vimpr_salida_t *s = vimpr_abre_salida(nullptr, &d);
    ASSERT_NE(s->hdc, nullptr);
    EXPECT_EQ(s->file, nullptr);
    plat_punto_t origen;
    int32_t alto = 0;
    ASSERT_EQ(vimpr_formato_pagina(s->hdc, &d, &origen, &alto), 1);
    plat_metricas_t m;
    plat_imp_metricas(s->hdc, &m);
    // Page 944 x 1181 pixels; 10 mm = 118 pixels, 15 mm = 177 pixels.
    EXPECT_EQ(origen.x, 177);
    EXPECT_EQ(origen.y, 118);
    EXPECT_EQ(alto, m.alto + m.interlineado_externo);
    // 80 mm at 300 dots an inch is 944 pixels, and whole lines alone count in the 708 left between
    // the margins.
    EXPECT_EQ(d.lineasPag, (944 - 2 * 118) / alto);
    // 1181 - 354 = 827 pixels of width; 27 columns correspond to an average character of 30
    // pixels.
    EXPECT_EQ(d.colsLinea, (1181 - 2 * 177) / m.ancho_medio);
    EXPECT_EQ(d.colsLinea, 27);

    // The lines of a listing land on their rows.
    ASSERT_GT(plat_imp_inicia_documento(s->hdc, "listado"), 0);
    ASSERT_TRUE(plat_imp_inicia_pagina(s->hdc));
    // Prints every other line, so that the gaps show whether text strays from its row.
    for (int k = 0; k < d.lineasPag; k += 2)
        plat_imp_texto(s->hdc, origen.x, origen.y + k * alto, ("FILA " + std::to_string(k)).c_str());
    ASSERT_TRUE(plat_imp_termina_documento(s->hdc));
    // The document name is copied before the output is closed, because it is obtained through the
    // context.
    const std::string doc = plat_imp_documento(s->hdc);
    vimpr_cierra_salida(s);
    plat_imagen_t *img = plat_png_lee((doc + "-001.png").c_str());
    ASSERT_NE(img, nullptr) << plat_png_error();
    for (int32_t y = 0; y < img->alto; y++) {
        bool tinta = false;
        for (int32_t x = 0; x < img->ancho && !tinta; x++) tinta = plat_imagen_color(img, x, y) != PLAT_RGB(255, 255, 255);
        const int32_t fila = y - origen.y;
        const bool en_fila = fila >= 0 && fila / alto < d.lineasPag && (fila / alto) % 2 == 0;
        if (tinta) {
            EXPECT_TRUE(en_fila) << "ink on pixel row " << y;
        }
    }
    // The first row of each printed line holds ink somewhere within it.
    for (int k = 0; k < d.lineasPag; k += 2) {
        bool tinta = false;
        for (int32_t y = origen.y + k * alto; y < origen.y + (k + 1) * alto && !tinta; y++)
            for (int32_t x = origen.x; x < img->ancho && !tinta; x++)
                tinta = plat_imagen_color(img, x, y) != PLAT_RGB(255, 255, 255);
        EXPECT_TRUE(tinta) << "line " << k;
    }
    plat_imagen_libera(img);
}

TEST_F(Impresoras, MargenesMayoresQueLaPagina)
{
    pon_perfil();
    plat_imp_t *h = vimpr_hdc();
    ASSERT_NE(h, nullptr);
    // Top and bottom margins add up to 100 mm on a page 80 mm high. The call returns 0 and leaves
    // the lines and columns as they were; the line height may be omitted with a null pointer.
    vimpr_datos_t d = {66, 80, 50, 50, 0, 0};
    plat_punto_t o;
    EXPECT_EQ(vimpr_formato_pagina(h, &d, &o, nullptr), 0);
    EXPECT_EQ(d.lineasPag, 66);
    EXPECT_EQ(d.colsLinea, 80);
    vimpr_libera_hdc(h);
}

TEST_F(Impresoras, DosPeticionesCompartenElContexto)
{
    pon_perfil();
    // Both requests yield one context, and each needs its own release; the first release must
    // leave it usable for the other holder.
    plat_imp_t *a = vimpr_hdc();
    plat_imp_t *b = vimpr_hdc_actual();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    vimpr_libera_hdc(a);
    EXPECT_EQ(plat_imp_capacidad(b, PLAT_CAP_LOGPIXELSX), 300);   // still alive
    vimpr_libera_hdc(b);
    auto textos = prueba_informes([&] { vimpr_libera_hdc(b); });   // one release too many
    EXPECT_EQ(textos.size(), 2u);
}

TEST_F(Impresoras, NombreLargoSeEncuentraPorSus31Caracteres)
{
    pon_perfil();
    // Handed over to vimpr_pon_devnames, after which the test does not free it.
    plat_imp_nombres_t *n = (plat_imp_nombres_t *)calloc(1, sizeof(plat_imp_nombres_t));
    snprintf(n->dispositivo, sizeof n->dispositivo, "%s", "Una impresora de nombre muy largo, 40 c");
    snprintf(n->controlador, sizeof n->controlador, "%s", "VIRTUAL");
    snprintf(n->puerto, sizeof n->puerto, "%s", "LPT3:");
    vimpr_pon_devnames(n);
    vimpr_lista_t l = {0, 0, nullptr};
    vimpr_lista_sistema(&l);
    ASSERT_EQ(l.numero, 2);
    // The list keeps 31 characters of a 39-character name, so the chosen printer is matched on
    // that shortened form; comparing the full names would not find it.
    EXPECT_EQ(l.predeterminada, 1);
    EXPECT_STREQ(l.lista[1].puerto, "LPT3");
    EXPECT_EQ(vimpr_busca_actual(&l), 1);
    vimpr_libera_lista(&l);
}

TEST_F(Impresoras, ImprwinDeOtraVersionOSinImpresoras)
{
    pon_config("1\t; version\r\n10\t10\t15\t15\t\r\n");
    vimpr_lista_t l = {0, 0, nullptr};
    pon_perfil();
    // Version 1 instead of 0 causes one report and leaves the margins at zero, but the printers
    // themselves are still listed.
    auto textos = prueba_informes([&] { vimpr_lee_impresoras(&l); });
    EXPECT_EQ(textos.size(), 1u);
    ASSERT_EQ(l.numero, 2);
    EXPECT_EQ(l.lista[0].datos.margenSup, 0);   // not read
    vimpr_libera_lista(&l);
    // Without printers the file is read, closed and otherwise ignored.
    std::filesystem::remove(perfil());
    vimpr_termina();
    pon_config("0\t; version\r\n10\t10\t15\t15\t\r\n");
    vimpr_lee_lista(&l);
    EXPECT_EQ(l.numero, 0);
    EXPECT_EQ(l.lista, nullptr);
    vimpr_graba_config(&l);   // an empty list deletes the file
    EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/PLANOS/imprwin.cfg")));
}

TEST_F(Impresoras, AlTerminarLaElegidaPasaASerLaPredeterminada)
{
    pon_perfil();
    plat_imp_nombres_t *n = (plat_imp_nombres_t *)calloc(1, sizeof(plat_imp_nombres_t));
    snprintf(n->dispositivo, sizeof n->dispositivo, "%s", "Una impresora de nombre muy largo, 40 c");
    // Differs from the driver in the profile on purpose: the device line expected at the end has
    // VIRTUAL, so the driver is taken from the profile entry.
    snprintf(n->controlador, sizeof n->controlador, "%s", "OTRO");
    snprintf(n->puerto, sizeof n->puerto, "%s", "LPT3:");
    vimpr_pon_devnames(n);
    char *nombre = nullptr, *puerto = nullptr;
    // Here the name comes back whole and the port with its colon, unlike in the lists; both
    // strings belong to the caller, who frees them with cad_libera.
    EXPECT_EQ(vimpr_puerto_actual(&nombre, &puerto), 1);
    EXPECT_STREQ(nombre, "Una impresora de nombre muy largo, 40 c");
    EXPECT_STREQ(puerto, "LPT3:");
    cad_libera(nombre);
    cad_libera(puerto);
    vimpr_termina();
    std::string esperado = PERFIL;
    // The 19 characters are the old value of the device line; the [devices] entry reads "Laser="
    // and is not matched. Everything else in the profile must stay byte for byte the same.
    esperado.replace(esperado.find("Laser,VIRTUAL,LPT1:"), 19, "Una impresora de nombre muy largo, 40 c,VIRTUAL,LPT3:");
    EXPECT_EQ(UnidadPrueba::lee(perfil()), esperado);
}

}   // namespace

// The slab model's debug drawings: where the file goes, the shortened
// lines, the text angle in degrees, one file at a time and one end, the
// layer table with its circles, and a drawing set aside for another.
#include <gtest/gtest.h>

#include "prueba_fugas.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "lcdxfdep.h"
#include "prueba_informes.h"
#include "veassert.h"

namespace {

// Carries the exit code out of the error path as an exception, so a fatal error unwinds to the
// test's catch instead of ending the process.
struct Fin {
    int codigo;
};
[[noreturn]] void fin(int codigo) { throw Fin{codigo}; }

// Gives the whole file as a string, or an empty one when it cannot be opened, so a drawing that
// was never written shows up as a mismatch.
std::string lee(const std::filesystem::path &p)
{
    // Binary mode keeps line ends as written; the expected texts hold bare \n.
    FILE *f = fopen(p.c_str(), "rb");
    std::string s;
    if (f == NULL) return s;
    char b[4096];
    size_t n;
    while ((n = fread(b, 1, sizeof b, f)) > 0) s.append(b, n);
    fclose(f);
    return s;
}

class DxfDepuracion : public PruebaRegistro {};

TEST_F(DxfDepuracion, LineasAcortadasYTextoEnGrados)
{
    // The folder is the work's name without path or extension, and the number is padded to four
    // digits: 7 gives malla0007.DXF.
    lc_abre_dxf_depuracion("\\usr\\VELK\\OBRAS\\EJEMPLO.OBR", "malla", 7);
    // On this length of 100 each end is drawn in by 0.5, so x runs from 0.5 to 99.5.
    lc_dxf_linea("CONT", 0, 0, 100, 0);
    lc_dxf_texto("NUDOS", 1.5, 2, 0.25, M_PI / 2, "N12");
    lc_cierra_dxf_depuracion();
    lc_cierra_dxf_depuracion();   // the end is written once
    const std::string s = lee(unidad.en("cad/debug/EJEMPLO/malla0007.DXF"));
    EXPECT_EQ(s, "  0\nSECTION\n  2\nENTITIES\n"
                 "  0\nLINE\n  8\nCONT\n 10\n0.500000\n 20\n0.000000\n 11\n99.500000\n 21\n0.000000\n"
                 "  0\nTEXT\n  8\nNUDOS\n 10\n1.500000\n 20\n2.000000\n 40\n0.250000\n  1\nN12\n 50\n90.000000\n"
                 "  0\nENDSEC\n  0\nEOF\n");
}

TEST_F(DxfDepuracion, SegundoFicheroAbiertoEsErrorInterno)
{
    lc_abre_dxf_depuracion("/obras/casa", "losa", 1);
    // From here a failed assertion throws Fin; the hook must be removed before the test ends.
    error_registra_gancho_salida(fin);
    bool detenido = false;
    PRUEBA_FUGAS_APAGA();
    try {
        lc_abre_dxf_depuracion("/obras/casa", "losa", 2);
    } catch (const Fin &) {
        detenido = true;
        // The error path was left by a throw, so its in-progress state is cleared by hand before
        // another error can be reported.
        error_desmarca_en_curso();
    }
    PRUEBA_FUGAS_ENCIENDE();
    error_registra_gancho_salida(nullptr);
    EXPECT_TRUE(detenido);
    EXPECT_EQ(informes("filedxf == NULL"), 1);
    // The refused opening leaves the first drawing open and intact, so it still closes as a whole
    // file.
    lc_cierra_dxf_depuracion();
    EXPECT_EQ(lee(unidad.en("cad/debug/casa/losa0001.DXF")), "  0\nSECTION\n  2\nENTITIES\n  0\nENDSEC\n  0\nEOF\n");
    EXPECT_FALSE(std::filesystem::exists(unidad.en("cad/debug/casa/losa0002.DXF")));
}

TEST_F(DxfDepuracion, TablaDeCapasYCirculos)
{
    lc_abre_dxf_depuracion("/obras/casa", "LPUN", 3, CIERTO);
    // The count is written at the head of the table, ahead of the layers, so it must be given
    // beforehand.
    lc_dxf_inicia_capas(2);
    lc_dxf_capa("HUE0000", 1);
    // Lets one failed assertion pass, so the refused call returns and the test can go on.
    prueba_omite(1);
    lc_dxf_circulo("HUE0000", 1, 1, 0.01);   // refused while the table is open
    EXPECT_EQ(informes("tablacapas != 1"), 1);
    lc_dxf_capa("APO0000", 13);
    lc_dxf_fin_capas();
    lc_dxf_circulo("APO0000", 1.25, -2, 0.01);
    lc_cierra_dxf_depuracion();
    EXPECT_EQ(lee(unidad.en("cad/debug/casa/LPUN0003.DXF")),
              "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n 70\n2\n"
              "  0\nLAYER\n  2\nHUE0000\n 70\n0\n 62\n1\n"
              "  0\nLAYER\n  2\nAPO0000\n 70\n0\n 62\n13\n"
              "  0\nENDTAB\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n"
              "  0\nCIRCLE\n  8\nAPO0000\n 10\n1.250000\n 20\n-2.000000\n 40\n0.010000\n"
              "  0\nENDSEC\n  0\nEOF\n");

    // A layer outside the table is refused too, and a file whose table never
    // came still ends as a whole drawing.
    lc_abre_dxf_depuracion("/obras/casa", "LPUN", 4, CIERTO);
    prueba_omite(1);
    lc_dxf_capa("X", 1);
    EXPECT_EQ(informes("tablacapas == 1"), 1);
    lc_cierra_dxf_depuracion();
    EXPECT_EQ(lee(unidad.en("cad/debug/casa/LPUN0004.DXF")), "  0\nSECTION\n  2\nENTITIES\n  0\nENDSEC\n  0\nEOF\n");
}

TEST_F(DxfDepuracion, DibujoApartadoMientrasSeEscribeOtro)
{
    lc_abre_dxf_depuracion("/obras/casa", "LPUN", 101);
    lc_dxf_linea("A", 0, 0, 1, 0);
    // With the first drawing set aside none is open, so the next opening passes the filedxf ==
    // NULL check.
    const lc_dxf_apartado_t a = lc_dxf_aparta();
    EXPECT_FALSE(lc_dxf_depuracion_abierta());
    lc_abre_dxf_depuracion("/obras/casa", "LPUN", 300, CIERTO);
    lc_dxf_inicia_capas(0);
    lc_dxf_fin_capas();
    lc_dxf_repone(a);   // closes the stage drawing, takes the slab's back
    EXPECT_TRUE(lc_dxf_depuracion_abierta());
    lc_dxf_linea("B", 0, 0, 0, 1);
    lc_cierra_dxf_depuracion();
    // A was drawn before the switch and B after it; finding both shows the file was continued, not
    // started afresh.
    const std::string losa = lee(unidad.en("cad/debug/casa/LPUN0101.DXF"));
    EXPECT_NE(losa.find("  8\nA\n"), std::string::npos);
    EXPECT_NE(losa.find("  8\nB\n"), std::string::npos);
    EXPECT_EQ(lee(unidad.en("cad/debug/casa/LPUN0300.DXF")),
              "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n 70\n0\n  0\nENDTAB\n  0\nENDSEC\n"
              "  0\nSECTION\n  2\nENTITIES\n  0\nENDSEC\n  0\nEOF\n");
}

}   // namespace

// Tests of the beam drawing options: the archive bytes, the text file's
// versions, defaults and damaged lines, and the file written.
#include "opdvigas.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "prueba_archivo.h"
#include "prueba_informes.h"
#include "prueba_obra.h"
#include "velkconf.h"

namespace {

// Drives the beam drawing options through their two stores: bytes in ARCHIVO.DAT and lines of
// words in OPCVIGAS.DAT. The fixture makes both folders and writes an archive with known bytes but
// no text file, so a test that wants one writes it with texto(). The tests fill a record with
// opd_valores_defecto, then let opd_lee put the stored values over it, and look at the fields, at
// the messages raised or at what opd_graba left on disk.
class Opdvigas : public PruebaObra {
protected:
    void SetUp() override
    {
        PruebaObra::SetUp();
        std::filesystem::create_directories(unidad.en("usr/VELK/PLANOS"));
        std::filesystem::create_directories(unidad.en("usr/VELK/ARCHIVO"));
        archivo_ = prueba_archivo_opcion(prueba_pret_archivo_t{});
        // Offsets count from 1, so byte(81) is index 3 * 256 + 80 = 848 of the image. These bytes
        // have to be set before the image is written below.
        byte(81) = 0;   // a stored 0
        byte(75) = 7;
        byte(87) = 9;
        UnidadPrueba::escribe(unidad.en("usr/VELK/ARCHIVO/ARCHIVO.DAT"), archivo_);
    }
    // Byte off of sector 2 of "OPCION  " (its first sector is 1).
    char &byte(int off) { return archivo_[(size_t)(1 + 2) * 256 + off - 1]; }
    // Reads the disk again, so a test sees what opd_graba stored and not the image kept in
    // archivo_.
    std::string archivo_leido() const { return UnidadPrueba::lee(unidad.en("usr/VELK/ARCHIVO/ARCHIVO.DAT")); }
    void texto(const std::string &t) { UnidadPrueba::escribe(unidad.en("usr/VELK/PLANOS/OPCVIGAS.DAT"), t); }
    std::string archivo_;
};

TEST_F(Opdvigas, SinFicheroDeTextoLosValoresDeLaNormaYLosDelArchivo)
{
    // Both norms read the same archive, so its three bytes must come out alike while the two
    // norm-dependent defaults swap.
    for (int norma : {5, 1}) {
        // Set before the two calls, because the expected defaults depend on it.
        Internacional.norma = norma;
        opciones_dibujo_vigas o;
        opd_valores_defecto(&o);
        opd_lee(&o);
        EXPECT_EQ(o.op_archivo_81, 1);   // a stored 0 reads as 1
        EXPECT_EQ(o.op_archivo_75, 7);
        EXPECT_EQ(o.op_archivo_87, 9);
        EXPECT_EQ(o.rotular_SUPERIOR_INFERIOR_ESTRIBOS, norma == 5 ? FALSO : CIERTO) << norma;
        EXPECT_EQ(o.invertir_posicion_de_barras, norma == 5 ? CIERTO : FALSO) << norma;
        EXPECT_EQ(o.en_armadura_negativa_pasante_acotar_Izq_Der_Ambas, 'A');
    }
}

TEST_F(Opdvigas, GrabarDaLaVersion3YLosNueveBytes)
{
    Internacional.norma = 1;
    opciones_dibujo_vigas o;
    opd_valores_defecto(&o);
    opd_lee(&o);
    // Moves some fields away from what was just read, so that the file shows changed values and
    // not a copy of the defaults.
    o.op_archivo_84 = 1;
    o.invertir_posicion_de_barras = CIERTO;
    o.acotar_intervalo_estribos = FALSO;
    o.en_armadura_negativa_pasante_acotar_Izq_Der_Ambas = 'D';
    opd_graba(&o);
    const std::string a = archivo_leido();
    // Stops the test on a size change, as the indexes below are taken from the original layout.
    ASSERT_EQ(a.size(), archivo_.size());
    EXPECT_EQ(a[(size_t)3 * 256 + 81 - 1], 1);   // the 0 read as 1 is written as 1
    EXPECT_EQ(a[(size_t)3 * 256 + 84 - 1], 1);
    EXPECT_EQ(a[(size_t)3 * 256 + 75 - 1], 7);
    // The match is exact, so the order of the lines, the tabs and the CR LF endings count too.
    // FALSO in acotar_intervalo_estribos shows as acotar_posicion_estribos, with no "no_" in
    // front.
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("usr/VELK/PLANOS/OPCVIGAS.DAT")),
              "3;\tVersion\r\n"
              "rotular_SUPERIOR_INFERIOR_ESTRIBOS\r\n"
              "longitud_armadura_negativa_pasante\r\n"
              "acumulado_estribos_en_detalle_corte\r\n"
              "flecha_cotas_patillas_y_anclaje_montaje_y_positivos\r\n"
              "D\t; en_armadura_negativa_pasante_acotar_Izq_Der_Ambas\r\n"
              "no_rotular_escala_en_portico_y_secciones\r\n"
              "simplificar_acotacion_anclajes\r\n"
              "no_rotular_distancia_portaestribos_y_positivos\r\n"
              "no_rotular_textos_positivos_debajo_de_barra\r\n"
              "no_armadura_tipificada_en_positivos\r\n"
              "dibujar_barras_en_viga\r\n"
              "invertir_posicion_de_barras\r\n"
              "acotar_posicion_estribos\r\n"
              "dibujar_estribos_en_viga\r\n");
    opciones_dibujo_vigas r;
    opd_valores_defecto(&r);
    opd_lee(&r);
    // Compares whole records, so a changed field lost on the way through the two files shows up
    // without being named here.
    EXPECT_EQ(0, memcmp(&r, &o, sizeof r));
}

TEST_F(Opdvigas, Version0TomaLosValoresPosteriores)
{
    // A version 0 text with bare LF endings and a closing 0x1A. Its last three words ask for the
    // opposite of what is expected below.
    texto("0; Version\n"
          "rotular_SUPERIOR_INFERIOR_ESTRIBOS\nno_longitud_armadura_negativa_pasante\n"
          "acumulado_estribos_en_detalle_corte\nflecha_cotas_patillas_y_anclaje_montaje_y_positivos\n"
          "A ; lado\nno_rotular_escala_en_portico_y_secciones\nno_simplificar_acotacion_anclajes\n"
          "no_rotular_distancia_portaestribos_y_positivos\nno_rotular_textos_positivos_debajo_de_barra\n"
          "no_armadura_tipificada_en_positivos\n"
          "no_dibujar_barras_en_viga\ninvertir_posicion_de_barras\nacotar_posicion_estribos\n\x1A");
    opciones_dibujo_vigas o;
    opd_valores_defecto(&o);
    const auto cajas = prueba_informes([&] { opd_lee(&o); });
    EXPECT_TRUE(cajas.empty());
    EXPECT_TRUE(o.rotular_SUPERIOR_INFERIOR_ESTRIBOS);
    EXPECT_FALSE(o.longitud_armadura_negativa_pasante);
    EXPECT_EQ(o.en_armadura_negativa_pasante_acotar_Izq_Der_Ambas, 'A');
    // From here on the file's words do not count: no_dibujar_barras_en_viga still gives true and
    // invertir_posicion_de_barras gives false, while the earlier lines were taken as written.
    EXPECT_TRUE(o.dibujar_barras_en_viga);
    EXPECT_FALSE(o.invertir_posicion_de_barras);
    EXPECT_TRUE(o.acotar_intervalo_estribos);
    EXPECT_TRUE(o.dibujar_estribos_en_viga);
}

TEST_F(Opdvigas, LadoYPalabrasDanyadosSeInformanYTomanElDefecto)
{
    struct caso_t {
        const char *nombre, *texto;
        char lado;
    };
    // The first text is good up to the side letter; the second fails at its first word and the
    // third at the version. The side falls back to 'I' in the three, not to the 'A' obtained when
    // there is no text file.
    const caso_t casos[] = {
        {"lado X", "3;\nrotular_SUPERIOR_INFERIOR_ESTRIBOS\nlongitud_armadura_negativa_pasante\n"
                   "acumulado_estribos_en_detalle_corte\nflecha_cotas_patillas_y_anclaje_montaje_y_positivos\nX\n",
         'I'},
        {"palabra ajena", "3;\notra_cosa\n", 'I'},
        {"version negativa", "-2;\n", 'I'},
    };
    for (const caso_t &c : casos) {
        texto(c.texto);
        opciones_dibujo_vigas o;
        opd_valores_defecto(&o);
        const auto cajas = prueba_informes([&] { opd_lee(&o); });
        EXPECT_EQ(cajas.size(), 1u) << c.nombre;
        // EXPECT_EQ does not end the test, so the list is checked before its first element is
        // used.
        if (!cajas.empty()) {
            EXPECT_NE(cajas[0].find("OPCVIGAS.DAT"), std::string::npos) << c.nombre;
        }
        EXPECT_EQ(o.en_armadura_negativa_pasante_acotar_Izq_Der_Ambas, c.lado) << c.nombre;
    }
}

}  // namespace

// placas_prueba.h - the materials of the base-plate tests.
#pragma once

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "acerolam.h"
#include "convers.h"
#include "datmater.h"
#include "prueba_informes.h"
#include "velkconf.h"

// Rolled-steel file in kp/cm2: one plate steel; bolt steels 0 smooth
// (fyk 2800) and 1 ribbed (fyk 4100, gamma 1.15), both of the series
// 20 mm (2.45 cm2), 24 mm (3.53 cm2).
inline const char *const ACEROLAM_PRUEBA =
    "1\t2\n"
    "1\t1\n\"S275\"\t\"S275\"\t2800\t1\n"
    "1\n3\n8\t10\t12\n"
    "2\t2\n\"L\"\t\"barra lisa\"\t2800\t1.05\t1\n\"C\"\t\"barra corrugada\"\t4100\t1.15\t1\n"
    "1\n2\n20\t2.45\n24\t3.53\n";

inline const uint16_t LISO = 0, CORRUGADO = 1;
inline const uint32_t D20 = 0, D24 = 1;

// The user's settings, the installed concrete code 1 with its first concrete at fck 250 kp/cm2
// (gamma_c 1.5, parabola-rectangle factor 0.85), and the steels above read
// as rolled-steel code norma (another file of the same bolt steels may be
// given).
class MaterialesPlacas : public PruebaRegistro {
protected:
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        unidad.copia_config(VELK_UNIDAD_CONSTRUIDA);
        conf_lee_internacional(NULL);   // the settings' units, for labels
        static const bool unidades = (conv_inicia(), true);   // once a process
        (void)unidades;
        idioma_ = Internacional.idioma;
        Internacional.idioma = 1;
        dmater_libera();
        std::string dm = UnidadPrueba::lee(unidad.en("usr/VELK/CONFIG/DATMATER.N01"));
        const std::string antes = "\"HA-25\"\t25\t";
        const size_t p = dm.find(antes);
        ASSERT_NE(p, std::string::npos);
        char fck[64];
        std::snprintf(fck, sizeof fck, "\"HA-25\"\t%.17g\t", 250. / DATMATER_FACTOR_MPA);
        dm.replace(p, antes.size(), fck);
        UnidadPrueba::escribe(unidad.en("usr/VELK/CONFIG/PRUEBA.DAT"), dm);
        dmater_lee_datmater_fichero(1, "/usr/VELK/CONFIG/PRUEBA.DAT");
        ASSERT_GT(DatMater.numHorms, 0);
        norma(2);
        ASSERT_NEAR(dmater_fck(0), 2500., 1e-6);   // t/m2
        ASSERT_EQ(DatMater.tipo_norma, 0);
    }
    void TearDown() override
    {
        dmater_libera();
        Internacional.idioma = idioma_;
        PruebaRegistro::TearDown();
    }
    void norma(int n, const char *fichero = ACEROLAM_PRUEBA)
    {
        acerolam_libera();
        UnidadPrueba::escribe(unidad.en("usr/VELK/CONFIG/L.DAT"), fichero);
        acerolam_lee_fichero(n, "/usr/VELK/CONFIG/L.DAT");
        ASSERT_EQ(DatMater.normaAceroLam, n);
        ASSERT_NEAR(acerolam_limite_elastico_perno_anclaje_kp_cm2(CORRUGADO), 4100., 1e-9);
        ASSERT_EQ(acerolam_tipo_perno_anclaje(CORRUGADO), ACEROLAM_BARRA_CORRUGADA);
        ASSERT_EQ(acerolam_tipo_perno_anclaje(LISO), ACEROLAM_BARRA_LISA);
    }

private:
    decltype(Internacional.idioma) idioma_ = 1;
};


// Tests of the prestressed options of the old options archive, over an
// ARCHIVO.DAT built byte by byte and small material tables: the record
// read whole (the nearest stirrup steel and diameter, ties to the first,
// names without their blanks, the units of every field), a family of no
// types, the answers that leave the record untouched (no archive, no
// family, a family of 20 types, which is refused) and the archive left as
// it was found (closed, or open with its selection).
#include "pret_ant.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "datmater.h"
#include "opccalc.h"
#include "prueba_archivo.h"
#include "prueba_informes.h"
#include "velkb2c.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

class Pretensadas : public PruebaCajas {
protected:
    void SetUp() override
    {
        PruebaCajas::SetUp();
        guardado_ = DatMater;
        memset(&DatMater, 0, sizeof DatMater);
        aceros_[0] = {NULL, 4100, 1.15, 2.1e6, 0, 0, NULL};
        aceros_[1] = {NULL, 5100, 1.15, 2.1e6, 0, 0, NULL};
        aceros_[2] = {NULL, 5100, 1.15, 2.1e6, 0, 0, NULL};   // the same as [1]: [1] is taken
        DatMater.numAceros = 3;
        DatMater.acero = aceros_;
        for (int i = 0; i < 3; i++) diams_[i].diametro_mm = 6 + 2 * i;   // 6, 8, 10
        serie_ = {3, diams_};
        DatMater.numSeries = 1;
        DatMater.serie = &serie_;
        horms_[0] = {NULL, NULL, 200, 1.5, 0};
        horms_[1] = {NULL, NULL, 250, 1.5, 0};
        DatMater.numHorms = 2;
        DatMater.hormigon = horms_;
        memset(&r, 0, sizeof r);
        r.tension_rotura = -7;   // a record the job already had
    }
    void TearDown() override
    {
        if (b2c_area() != NULL) b2c_cierra_area();
        libera(&r);
        DatMater = guardado_;
        PruebaCajas::TearDown();
    }
    void escribe(const std::string &bytes) { UnidadPrueba::escribe(unidad.en("USR/VELK/ARCHIVO/ARCHIVO.DAT"), bytes); }
    static prueba_pret_archivo_t archivo()
    {
        prueba_pret_archivo_t a{19000, 16000, 115, 5100, 115, 9, 30, {}};
        a.familias.push_back({"AB", 24, 10, 0, 250, 150, 700, {{"T1", 98, 350, 3}, {"T22", 140, 300, 4}}});
        a.familias.push_back({"VACIA", 20, 20, 4, 200, 150, 600, {}});
        return a;
    }
    static void libera(pretensadas_t *p)
    {
        for (uint16_t i = 0; p->familia != NULL && i < p->num_familias; i++) {
            familia_pretensada_t *f = &p->familia[i];
            cad_libera(f->nombre);
            for (uint16_t t = 0; t < f->num_tipos; t++) cad_libera(f->tipo[t].nombre);
            if (f->tipo != NULL) mem_free(f->tipo);
        }
        if (p->familia != NULL) mem_free(p->familia);
        p->familia = NULL;
    }

    pretensadas_t r;

private:
    datmater_t guardado_{};
    acero_t aceros_[3];
    diametro_t diams_[3] = {};
    serie_diametros_t serie_{};
    hormigon_t horms_[2];
};

TEST_F(Pretensadas, ElRegistroSeLeeEntero)
{
    escribe(prueba_archivo_opcion(archivo()));
    ASSERT_EQ(pret_ant_lee(&r), CIERTO);
    EXPECT_EQ(r.tension_rotura, 19000);
    EXPECT_EQ(r.limite_elastico, 16000);
    EXPECT_DOUBLE_EQ(r.coef_seguridad, 1.15);
    EXPECT_EQ(r.indAceroEstr, 1);     // 5100 / 1.15, the first of two equal steels
    EXPECT_EQ(r.indDiamMinEstr, 1);   // 9 mm: 8 and 10 equally near, the first
    EXPECT_DOUBLE_EQ(r.sep_max_estribos, 0.30);
    ASSERT_EQ(r.num_familias, 2);
    const familia_pretensada_t &f = r.familia[0];
    EXPECT_STREQ(f.nombre, "AB");
    EXPECT_DOUBLE_EQ(f.alma, 0.12);
    EXPECT_DOUBLE_EQ(f.canto_tacon, 0.05);
    EXPECT_DOUBLE_EQ(f.descuelgue, 0.0);
    EXPECT_EQ(f.indHorm, 1);
    EXPECT_DOUBLE_EQ(f.sep_bovedillas, 0.7);
    ASSERT_EQ(f.num_tipos, 2);
    EXPECT_STREQ(f.tipo[1].nombre, "T22");
    EXPECT_EQ(f.tipo[1].area_activa_mm2, 140);
    EXPECT_EQ(f.tipo[1].fck_destesar, 300);
    EXPECT_EQ(f.tipo[1].num_min_bovedillas, 4);
    EXPECT_EQ(f.tipo[0].num_min_bovedillas, 3);
    // a family of no types has no type array
    EXPECT_STREQ(r.familia[1].nombre, "VACIA");
    EXPECT_EQ(r.familia[1].num_tipos, 0);
    EXPECT_EQ(r.familia[1].tipo, nullptr);
    EXPECT_DOUBLE_EQ(r.familia[1].descuelgue, 0.02);
    EXPECT_EQ(r.familia[1].indHorm, 0);
    EXPECT_EQ(b2c_area(), nullptr);   // opened for the read, closed again
}

TEST_F(Pretensadas, SinArchivoNiFamiliasElRegistroQuedaComoEstaba)
{
    EXPECT_EQ(pret_ant_lee(&r), FALSO);
    EXPECT_EQ(r.tension_rotura, -7);
    prueba_pret_archivo_t a = archivo();
    a.num_familias = 0;
    escribe(prueba_archivo_opcion(a));
    EXPECT_EQ(pret_ant_lee(&r), FALSO);
    EXPECT_EQ(r.tension_rotura, -7);
    EXPECT_EQ(r.familia, nullptr);
    EXPECT_EQ(b2c_area(), nullptr);
}

TEST_F(Pretensadas, UnaFamiliaDeMasDe19TiposSeRechaza)
{
    prueba_pret_archivo_t a = archivo();
    a.familias[1].tipos.assign(19, {"T", 50, 300, 2});
    escribe(prueba_archivo_opcion(a));
    ASSERT_EQ(pret_ant_lee(&r), CIERTO);   // 19 fit
    EXPECT_EQ(r.familia[1].tipo[18].num_min_bovedillas, 2);
    libera(&r);
    memset(&r, 0, sizeof r);
    r.tension_rotura = -7;
    a.familias[1].num_tipos = 20;
    escribe(prueba_archivo_opcion(a));
    BOOL leido = CIERTO;
    std::vector<std::string> avisos = prueba_informes([&] { leido = pret_ant_lee(&r); });
    EXPECT_EQ(leido, FALSO);
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_NE(avisos[0].find("20"), std::string::npos) << avisos[0];
    EXPECT_EQ(r.tension_rotura, -7);
    EXPECT_EQ(r.familia, nullptr);
    EXPECT_EQ(b2c_area(), nullptr);
}

TEST_F(Pretensadas, UnArchivoSinElFicheroDeOpcionesNoLasTiene)
{
    std::string bytes = prueba_archivo_opcion(archivo());
    bytes.replace(24, 8, "OTRO    ");
    escribe(bytes);
    EXPECT_EQ(pret_ant_lee(&r), FALSO);
    EXPECT_EQ(r.tension_rotura, -7);
    EXPECT_EQ(b2c_area(), nullptr);
    // an archive open before keeps its selection
    ASSERT_NE(b2c_abre_area(B2C_FICHERO_AREA), nullptr);
    EXPECT_EQ(b2c_selecciona_fichero("OTRO    "), 1);
    EXPECT_EQ(pret_ant_lee(&r), FALSO);
    EXPECT_STREQ(b2c_nombre_fichero(), "OTRO    ");
    b2c_cierra_area();
    // an entry that holds no sector
    bytes = prueba_archivo_opcion(archivo());
    bytes[18] = bytes[19] = 0;
    escribe(bytes);
    EXPECT_EQ(pret_ant_lee(&r), FALSO);
    EXPECT_EQ(b2c_area(), nullptr);
}

TEST_F(Pretensadas, FamiliasQueElArchivoNoTieneSeRechazan)
{
    prueba_pret_archivo_t a = archivo();
    a.num_familias = 40;   // the archive holds the sectors of 2
    escribe(prueba_archivo_opcion(a));
    BOOL leido = CIERTO;
    std::vector<std::string> avisos = prueba_informes([&] { leido = pret_ant_lee(&r); });
    EXPECT_EQ(leido, FALSO);
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_NE(avisos[0].find("ARCHIVO.DAT"), std::string::npos) << avisos[0];
    EXPECT_EQ(r.tension_rotura, -7);
    EXPECT_EQ(b2c_area(), nullptr);
    // one that ends before the family count
    escribe(prueba_archivo_opcion(archivo()).substr(0, 20 * 256));
    avisos = prueba_informes([&] { leido = pret_ant_lee(&r); });
    EXPECT_EQ(leido, FALSO);
    EXPECT_EQ(avisos.size(), 1u);
    EXPECT_EQ(b2c_area(), nullptr);
}

TEST_F(Pretensadas, UnArchivoAbiertoConservaSuSeleccion)
{
    std::string bytes = prueba_archivo_opcion(archivo());
    const char otro[16] = {16, 0, 0, 3, 0, 0, 0, 0, 'O', 'T', 'R', 'O', ' ', ' ', ' ', ' '};
    bytes.replace(32, 16, otro, 16);
    escribe(bytes);
    ASSERT_NE(b2c_abre_area(B2C_FICHERO_AREA), nullptr);
    EXPECT_EQ(b2c_selecciona_fichero("OTRO    "), 3);
    ASSERT_EQ(pret_ant_lee(&r), CIERTO);
    ASSERT_NE(b2c_area(), nullptr);
    EXPECT_STREQ(b2c_nombre_fichero(), "OTRO    ");
}

}  // namespace

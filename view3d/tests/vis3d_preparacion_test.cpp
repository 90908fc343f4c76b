// The 3D view's record in the volume modes, without its dialog: the
// preparation over element files written by the element writers, a paint
// and a stop arriving while it runs, and the highlight at a pass start.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "elemento.h"
#include "frbahinc.h"
#include "frlocel.h"
#include "frpilar.h"
#include "frtipos.h"
#include "prueba_informes.h"
#include "velkfrnt.h"
#include "vis3d.h"
#include "vis3d_dxf.h"
#include "vis3d_ocultacion.h"
#include "vol_proy.h"

namespace {

class Vista3D_Preparacion : public PruebaCatalogo {
protected:
    Vista3D_Preparacion() : PruebaCatalogo(2500) {}
    void TearDown() override
    {
        vis3d_pon_en_parada(NULL);
        PruebaCatalogo::TearDown();
    }
};

struct Escritor {
    FILE *f;
    std::vector<elemento_pos_t> pos;

    void graba(vars_locel_t *v, uint16_t tipo, void *registro)
    {
        datos_elem_t d{};
        fr_inicia_datos_elem(&d);
        d.tipo = FR_CODIGO_TIPO(tipo);
        d.registro = registro;
        elemento_pos_t p{};
        EXPECT_EQ(elemento_graba_registro(f, v, &d, 1, FALSO, &p), CIERTO);
        p.ielem_front = (uint32_t)pos.size();
        pos.push_back(p);
        locel_libera(v);
    }
    void viga(double x0, double x1, double z)
    {
        bahorzinc_t r{};
        r.tipo = 'R';
        r.xorg = x0, r.zorg = z, r.xext = x1, r.zext = z;
        r.E = 2.5e6, r.nu = 0.2, r.factRigidez = 1., r.factTor = 1.;
        r.def_a_cort = 'S';
        r.aplicar_empotramientos_a_matriz_rigidez = 'S';
        r.EmpOrg = r.EmpExt = 1.;
        r.b = 0.3, r.h = 0.5;
        r.ancho_izq_viga_flotante = r.ancho_der_viga_flotante = 0.15;
        vars_locel_t *v = locel_crea();
        for (int k = 1; k <= 3; k++) fr_vars_anyade_nudo(v, k);
        graba(v, FR_BAHORZINC, &r);
    }
    void pilar(double x, double z0, double z1)
    {
        frpilar_t r{};
        r.tipo = 'R';
        r.xorg = r.xext = x, r.zorg = z0, r.zext = z1;
        r.E = 2.5e6, r.nu = 0.2, r.PE = 2.5, r.factFlex = r.factTor = r.factAxil = 1.;
        r.def_a_cort = 'N';
        r.factEmpOrg = r.factEmpExt = 1.;
        r.b = r.h = 0.4;
        vars_locel_t *v = locel_crea();
        for (int k = 1; k <= 4; k++) fr_vars_anyade_nudo(v, k);
        graba(v, FR_PILAR, &r);
    }
};

// A frame: two columns at x = 0 and 4 in two pieces each, the beam between
// their heads in two pieces.  Merged: two columns and one beam.
dlgvis3d_t *abre_portico(const UnidadPrueba &unidad)
{
    std::filesystem::create_directories(unidad.en("usr/VELK/FRONT"));
    Escritor w{std::fopen(unidad.en("usr/VELK/FRONT/ELEMENTO.DAT").c_str(), "wb"), {}};
    EXPECT_NE(w.f, nullptr);
    if (w.f == NULL) return NULL;
    w.pilar(0, 0, 1.5);
    w.pilar(0, 1.5, 3);
    w.pilar(4, 0, 1.5);
    w.pilar(4, 1.5, 3);
    w.viga(0, 2, 3);
    w.viga(2, 4, 3);
    std::fclose(w.f);
    elemento_graba_pos((uint32_t)w.pos.size(), w.pos.data());
    elemento_graba_nelem(0, NULL, (uint32_t)w.pos.size(), 0);
    const double lim[6] = {-0.2, -0.2, 0, 4.2, 0.2, 3};
    elemento_graba_limites(lim);
    front_t fr{};
    fr.NumVar = 36;
    fr.NumElem = (uint32_t)w.pos.size();
    fr.NumHip = 1;
    fr.campo_byte_1 = 8;
    fr_graba_param(&fr, FALSO, NULL);
    const uint32_t n = elemento_abre_ficheros();
    EXPECT_EQ(n, 6u);
    if (n == 0) return NULL;
    dlgvis3d_t *d = vis3d_crea(n, lim, lim + 3, 0);
    while (!vis3d_paso(d)) {
    }
    EXPECT_EQ(d->num_de_seleccionados, 6u);
    return d;
}

int s_paradas = 0;
std::vector<uint32_t> s_seleccion;
uint32_t s_num_seleccion = 0;

// A paint at the first stop check, and the selection looked at every time.
void pinta_en_la_primera(dlgvis3d_t *d)
{
    if (s_paradas++ == 0) vis3d_pide_pasada(d);
    EXPECT_EQ(d->dibujando, 0);
    EXPECT_EQ(d->num_de_seleccionados, s_num_seleccion);
    EXPECT_EQ(d->seleccionados, s_seleccion);
}

// The stop button at the third check: the preparation is abandoned.
void para_en_la_tercera(dlgvis3d_t *d)
{
    if (++s_paradas == 3) {
        d->calculando_ocultacion = 0;
        d->ocultacion_calculada = 0;
    }
}

TEST_F(Vista3D_Preparacion, SolidoPreparaLosVolumenesUnidosDeLosFicheros)
{
    dlgvis3d_t *d = abre_portico(unidad);
    ASSERT_NE(d, nullptr);
    // in a line mode there is nothing to prepare
    EXPECT_EQ(vis3d_calcula_ocultacion(d), CIERTO);
    EXPECT_EQ(d->ocultacion_calculada, 0);
    d->tipo_modelado = SOLIDO;
    ASSERT_EQ(vis3d_calcula_ocultacion(d), CIERTO);
    EXPECT_EQ(d->ocultacion_calculada, 1);
    EXPECT_EQ(d->calculando_ocultacion, 0);
    EXPECT_EQ(d->proyectados->num_de_objetos(), 3u);
    // a turn makes it stale
    vis3d_gira(d, 20, 30);
    EXPECT_EQ(d->ocultacion_calculada, 0);
    vis3d_destruye(&d);
    elemento_cierra_ficheros();
}

TEST_F(Vista3D_Preparacion, UnaPinturaDuranteLaPreparacionDejaLaSeleccionYLaPasadaEsperaASuFin)
{
    dlgvis3d_t *d = abre_portico(unidad);
    ASSERT_NE(d, nullptr);
    s_seleccion = d->seleccionados;
    s_num_seleccion = d->num_de_seleccionados;
    s_paradas = 0;
    vis3d_pon_en_parada(pinta_en_la_primera);
    d->tipo_modelado = SOMBREADO;
    ASSERT_EQ(vis3d_calcula_ocultacion(d), CIERTO);
    EXPECT_GT(s_paradas, 1);
    EXPECT_EQ(d->ocultacion_calculada, 1);
    // the pending pass started once the preparation ended
    EXPECT_EQ(d->pasada_pendiente, 0);
    EXPECT_EQ(d->dibujando, 1);
    vis3d_destruye(&d);
    elemento_cierra_ficheros();
}

// The same for an export, in a line mode and in a volume mode (prepared
// first): the paint changes nothing the export walks, the file is whole,
// and the pass the paint asked for starts when the export ends.
TEST_F(Vista3D_Preparacion, UnaPinturaDuranteLaExportacionDejaLaSeleccionYLaPasadaEsperaASuFin)
{
    for (int16_t modo : {(int16_t)ESQUEMA, (int16_t)SOLIDO}) {
        SCOPED_TRACE(modo);
        dlgvis3d_t *d = abre_portico(unidad);
        ASSERT_NE(d, nullptr);
        d->tipo_modelado = modo;
        if (modo == SOLIDO) {
            ASSERT_EQ(vis3d_calcula_ocultacion(d), CIERTO);
        }
        s_seleccion = d->seleccionados;
        s_num_seleccion = d->num_de_seleccionados;
        s_paradas = 0;
        vis3d_pon_en_parada(pinta_en_la_primera);
        const std::string dxf = unidad.en("usr/VELK/FRONT/PINTADA.DXF");
        std::filesystem::remove(dxf);
        EXPECT_EQ(vis3d_exporta_a(d, "\\usr\\VELK\\FRONT\\PINTADA.DXF", FALSO), CIERTO);
        vis3d_pon_en_parada(NULL);
        EXPECT_GT(s_paradas, 1);
        EXPECT_TRUE(std::filesystem::exists(dxf));
        EXPECT_EQ(d->exportando, 0);
        EXPECT_EQ(d->pasada_pendiente, 0);
        EXPECT_EQ(d->dibujando, 1);
        vis3d_destruye(&d);
        elemento_cierra_ficheros();
    }
}

TEST_F(Vista3D_Preparacion, UnaParadaVuelveAlModoDeLineasSinOcultacion)
{
    dlgvis3d_t *d = abre_portico(unidad);
    ASSERT_NE(d, nullptr);
    s_paradas = 0;
    vis3d_pon_en_parada(para_en_la_tercera);
    d->tipo_lineas_previo = ALAMBRICO;
    d->tipo_modelado = SOLIDO;
    EXPECT_EQ(vis3d_calcula_ocultacion(d), FALSO);
    EXPECT_EQ(s_paradas, 3);
    EXPECT_EQ(d->tipo_modelado, ALAMBRICO);
    EXPECT_EQ(d->ocultacion_calculada, 0);
    EXPECT_EQ(d->calculando_ocultacion, 0);
    vis3d_destruye(&d);
    elemento_cierra_ficheros();
}

TEST_F(Vista3D_Preparacion, CadaPasadaQuitaElResaltado)
{
    dlgvis3d_t *d = abre_portico(unidad);
    ASSERT_NE(d, nullptr);
    d->linea_seleccionada = 4;
    vis3d_pide_pasada(d);
    EXPECT_EQ(d->linea_seleccionada, -1);
    EXPECT_EQ(d->dibujando, 1);
    vis3d_destruye(&d);
    elemento_cierra_ficheros();
}

}   // namespace

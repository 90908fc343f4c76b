// The mesh list as the floor program writes it (floor/losas/losacarm) for a
// full run, read whole by the reinforcement step's readers: a solid mesh of
// two calculated slabs and a one-way panel, an unused mesh number, and a
// waffle mesh with its drop panel.  The base lines "fi, cada" of layers 2,
// 3, 0, 1 come out as the pairs {cada, indfi} of bottom H, bottom V, top H,
// top V.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "armlosas.h"
#include "armrech.h"
#include "bidir.h"
#include "datosobr.h"
#include "lclista.h"
#include "losacarm.h"
#include "losamsg.h"
#include "obramat.h"
#include "prueba_planta.h"
#include "tablas.h"
#include "tabrec.h"
#include "velkconf.h"
#include "velkio.h"

namespace {

// Builds a floor's panels in memory, has losacarm write them to ARMMALL.TMP, and reads the result
// back with the lc_ readers to compare it field by field. The file's head is rebuilt separately by
// cabecera and cut off, because the readers here start at the first mesh. SetUp must create the
// output folder and set the code before the list is opened, and TearDown gives the code back. The
// helpers losa and arm_propia give the panels distinct values, so that a swapped slab or layer
// shows up in the comparisons.
class ListaDelSuelo : public PruebaPlanta {
protected:
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        std::error_code ec;
        std::filesystem::create_directories(unidad.en("usr/VELK/BRALDEN"), ec);
        fvi_asigna_opcion_mallas(0);
        norma_ = Internacional.norma;
        Internacional.norma = 1;
    }
    void TearDown() override
    {
        // A failed ASSERT leaves the test before losacarm_cierra_mallas, so the list can still be
        // open here; it is dropped before the base class tears the drive down.
        if (losacarm_mallas_abierto()) losacarm_abandona_mallas();
        Internacional.norma = norma_;
        PruebaPlanta::TearDown();
    }
    panyo_t *losa(int32_t tipo, int malla, int estado, int16_t grupo, double canto)
    {
        panyo_t *pa = panyo(tipo, {}, canto);
        // A panel that fails this check leaves malla and estado unused, so the one-way panel
        // passes 0 for both.
        if (pa_bidireccional(pa)) {
            pa_asigna_lo_malla(malla, pa);
            pa->entrVta = (uint8_t)estado;
        }
        pa_asigna_grupo(grupo, pa);
        return pa;
    }
    static void arm_propia(panyo_t *pa, int16_t base)
    {
        // Layer k gets diameter index base + k and spacing 100 + 10k, so base 5 gives 5, 6, 7, 8
        // and each layer can be told apart when read back.
        const int16_t fi[4] = {base, (int16_t)(base + 1), (int16_t)(base + 2), (int16_t)(base + 3)};
        const int16_t cada[4] = {100, 110, 120, 130};
        if (pa->datos_tipo_panyo == NULL) pa->datos_tipo_panyo = pa_crea_arm_base();
        pabi_asigna_arm_base_fi_cada(pa, fi, cada);
    }
    // Bytes of the header the writer puts before the meshes (the tables'
    // own writers).
    std::string cabecera(int recalculo)
    {
        obra_t *o = &vdefObra;
        const datosRes_t &r = o->datosRes;
        // The order is the file's order, and the loop below also picks each table's writer by
        // position: 0 to 3 slabs, 4 and 5 waffle, 6 and 7 punching.
        const std::pair<const tabla_armado_t *, const material_t *> tablas[8] = {
            {r.tablaLosasSup, &o->acero_sup_losas},
            {r.tablaLosasInf, &o->acero_inf_losas},
            {r.tablaLosasCimSup, &o->acero_sup_losas_cimentacion},
            {r.tablaLosasCimInf, &o->acero_inf_losas_cimentacion},
            {r.tablaRetiSup, &o->acero_sup_forjados},
            {r.tablaRetiInf, &o->acero_inf_forjados},
            {r.tablaPunz, &o->acero_punzonamiento},
            {r.tablaPunzCim, &o->acero_punzonamiento_cimentacion}};
        std::string t = "OBRA\r\n" + std::to_string(o->normaHorm) + "\r\n";
        int k = 0;
        for (auto [tabla, acero] : tablas) {
            t += std::to_string(acero->indice) + "\r\n";
            FILE *f = tmpfile();
            const serie_diametros_t *d = obra_diametros_material(o, acero);
            if (k < 4) tablosas_graba_losas(f, tabla, d);
            else if (k < 6) tablosas_graba_reti(f, tabla, d);
            else tablosas_graba_diam(f, tabla, d);
            k++;
            // The position just after writing is the table's length in bytes, so it has to be
            // taken before the rewind.
            std::string b((size_t)ftell(f), '\0');
            rewind(f);
            EXPECT_EQ(fread(&b[0], 1, b.size(), f), b.size());
            fclose(f);
            t += b;
        }
        return t + std::to_string(recalculo) + "\r\n";
    }

    int32_t norma_ = 0;
};

TEST_F(ListaDelSuelo, LoQueEscribeLaPlantaSeLeeEntero)
{
    planta_uni_t *pl = planta();
    // States 11 here and 10 on l2 are expected back as armar 1 and 0.
    panyo_t *l1 = losa(PANYO_LOSA, 1, 11, 4, 0.25);
    panyo_t *uni = losa(PANYO_UNIDIR, 0, 0, 4, 0.30);
    panyo_t *l2 = losa(PANYO_LOSA_CIMENTACION, 1, 10, 0, 0.50);
    panyo_t *ret = losa(PANYO_RETICULAR, 3, 0, 0, 0.35);
    panyo_t *ab = losa(PANYO_ABACO, 3, 10, 0, 0.10);
    // The drop panel points to its waffle slab; the list turns this into that slab's index within
    // the mesh, 0.
    ab->momentos = ret;
    uni->capaComp = 5;
    ret->capaComp = 7;
    pa_asigna_lo_id_losa(21, l1);
    pa_asigna_lo_id_losa(22, l2);
    pa_asigna_lo_id_losa(31, ret);
    pa_asigna_lo_id_losa(32, ab);
    pa_asigna_terreno(4000.0, 2.0, l2);
    arm_propia(l1, 1);
    arm_propia(l2, 5);
    arm_propia(ret, 2);
    arm_propia(ab, 3);
    const punto_t o2{1, 1}, e2{5, 1};   // across the bars along Y
    linea_igualacion_t *li = ligu_crea(PAB_INFERIOR_TRANSVERSAL, &o2, &e2);
    ligu_asigna_long_org_m(0.5, li);
    ligu_asigna_long_ext_m(0.25, li);
    arr_AnyadirPuntero(pl_lineas_igualacion(pl), li);

    // The name and the flag must agree with the "OBRA" line and the recalculo value that cabecera
    // puts in the expected head.
    ASSERT_TRUE(losacarm_abre_mallas("OBRA", 0));
    losacarm_mallas_grupo(pl, NULL);
    ASSERT_TRUE(losacarm_cierra_mallas());
    const std::string c = cabecera(0);
    const std::string t = UnidadPrueba::lee(unidad.en("usr/VELK/BRALDEN/ARMMALL.TMP"));
    // This must hold before the cut below, since substr throws when the start lies past the end of
    // the text.
    ASSERT_EQ(t.substr(0, c.size()), c);
    UnidadPrueba::escribe(unidad.en("MALLAS.TMP"), t.substr(c.size()));

    // What LS.ali says of meshes 1 and 3.
    const lc_datos_losa_rect_t rect[3] = {};
    // Entry m describes mesh m + 1. Mesh 2 is unused, so its kind and slab count stay zero.
    vs_malla_ali_t alis[3]{};
    alis[0].Reti_o_Losa = 'L', alis[0].numDeLosas = 3;
    alis[2].Reti_o_Losa = 'R', alis[2].numDeLosas = 2;
    for (int m = 0; m < 3; m++) {
        alis[m].mallaabs = (uint16_t)m, alis[m].ax = 1.0;
        alis[m].anchoNervX = alis[m].anchoNervY = 0.12, alis[m].deltaX = alis[m].deltaY = 0.8;
        alis[m].datos_losa_rect = rect;
    }
    FILE *f = lc_fopen("\\MALLAS.TMP", "rb", "prueba (VESTRIN)", __LINE__);
    vs_malla_t leidas[3]{};
    // Frees the meshes from a destructor, because a failing ASSERT returns at once and would skip
    // a call at the end.
    struct libera_t {
        vs_malla_t *m;
        ~libera_t()
        {
            for (int i = 0; i < 3; i++) lc_libera_malla_lista(&m[i]);
        }
    } libera{leidas};
    for (int m = 0; m < 3; m++) {
        int armar = -1;
        ASSERT_TRUE(lc_lista_int_ln(f, "armar_malla", &armar)) << lc_motivo_lista();
        // Mesh 2 has only its flag, 0, so the loop goes straight on to mesh 3's flag.
        ASSERT_EQ(armar, m == 1 ? 0 : 1) << m;
        if (armar == 0) continue;
        vs_limpia_rechazo();
        ASSERT_EQ(lc_lee_cabecera_malla_lista(f, &alis[m], &leidas[m]), VS_BIEN) << vs_motivo();
        // The reads follow the file position: the head gives the slab count, then come the slabs,
        // then the groupings.
        for (uint16_t i = 0; i < leidas[m].numdelosas; i++)
            ASSERT_EQ(lc_lee_losa_lista(f, &alis[m], &leidas[m], i), VS_BIEN) << m << " " << i << ": " << vs_motivo();
        ASSERT_EQ(lc_lee_agrupaciones_lista(f, &alis[m], &leidas[m]), VS_BIEN) << vs_motivo();
    }
    EXPECT_TRUE(lc_lee_fin(f)) << lc_motivo_lista();
    lc_fclose(f);

    const vs_malla_t &m1 = leidas[0];
    // Only l1 and l2 count as calculated; the one-way panel was created second but comes last, at
    // index 2.
    ASSERT_EQ(m1.numdelosas_de_calculo, 2);
    EXPECT_EQ(m1.DatosLosa[0].canto, 0.25);
    EXPECT_EQ(m1.DatosLosa[1].modulo_balasto, 4000.0);
    EXPECT_EQ(m1.DatosLosa[2].tipo, 'U');
    // capaComp 5 reads back as 0.05, a factor of 100.
    EXPECT_DOUBLE_EQ(m1.DatosLosa[2].capa_compresion, 0.05);
    EXPECT_EQ(m1.armar[0], 1);
    EXPECT_EQ(m1.armar[1], 0);
    // layers 2, 3, 0, 1 of the slab (fi 3, 4, 1, 2; cada 120, 130, 100, 110)
    const uint16_t pares[4][2] = {{120, 3}, {130, 4}, {100, 1}, {110, 2}};
    for (int k = 0; k < 4; k++) {
        EXPECT_EQ(m1.base[0][k].cada, pares[k][0]) << k;
        EXPECT_EQ(m1.base[0][k].indfi, pares[k][1]) << k;
    }
    // D = -dy ay - dx ax = -4 < 0: its widths exchanged
    ASSERT_EQ(m1.agrupaciones[1].num, 1);
    // From (1,1) to (5,1) dx is 4 and dy 0, and ax is 1, which gives the -4; the 0.5 set as the
    // origin length therefore comes back on the right.
    EXPECT_EQ(m1.agrupaciones[1].lista[0].alcanceIzq, 0.25);
    EXPECT_EQ(m1.agrupaciones[1].lista[0].alcanceDer, 0.5);
    const vs_malla_t &m3 = leidas[2];
    ASSERT_EQ(m3.numdelosas, 2);
    EXPECT_EQ(m3.DatosLosa[0].tipo, 'R');
    EXPECT_DOUBLE_EQ(m3.DatosLosa[0].capa_compresion, 0.07);
    EXPECT_EQ(m3.DatosLosa[1].tipo, 'A');
    EXPECT_EQ(m3.DatosLosa[1].Reti_de_Abaco, 0);
    // The drop panel's base starts at 3 and pair 0 is layer 2, hence 3 + 2 = 5.
    EXPECT_EQ(m3.base[1][0].indfi, 5);
}

}  // namespace

// The seismic code dialogs: the dispatch, the shared frame (directions that
// lock each other, optional groups that close up, numeric fields rounded
// and refused at their range ends, the spectrum graph following the
// record, values out of range at entry), cancel without a trace, and the
// NSR and CFE dialogs' own items; the snapshot and restore of the records.
#include <gtest/gtest.h>

#include <cmath>

#include "dgsiscfe.h"
#include "dgsis94.h"
#include "dgsiscef.h"
#include "dgsisdin.h"
#include "dgsisita.h"
#include "dgsisnte.h"
#include "dgsisrsa.h"
#include "dgsisnsr.h"
#include "herram.h"
#include "prueba_dialogos_sismo.h"
#include "sismocal.h"

namespace {

class DialogosSismo : public PruebaDialogosSismo {
protected:
    int16_t abre(const std::vector<std::function<void()>> &pasos, BOOL resetea = FALSO)
    {
        return corre(pasos, [&] {
            return dgsismo_dialogo(tabla_, &calc_, "/LISTADO.TXT", "Obra", "Prueba", resetea, CIERTO, FALSO,
                                   CIERTO);
        });
    }
    int16_t nsr(const std::vector<std::function<void()>> &pasos, BOOL nieve = FALSO)
    {
        return corre(pasos, [&] { return dgsisnsr_dialogo(tabla_, &calc_, "/LISTADO.TXT", CIERTO, nieve, CIERTO); });
    }
    int16_t cfe(const std::vector<std::function<void()>> &pasos)
    {
        return corre(pasos, [&] { return dgsiscfe_dialogo(tabla_, &calc_, "/LISTADO.TXT", CIERTO, FALSO, CIERTO); });
    }
    // The points the graph draws now, against the generator's.
    static void mismo_espectro(const array_t *esperado)
    {
        array_t *p = nullptr;
        int16_t selec = 0;
        EXPECT_NE(dgsismo_puntos_espectro(dlg(), it(datos()->marco->grafico), &p, &selec), 0);
        datos()->redibujos--;   // this call is not a drawing
        EXPECT_EQ(selec, -1);
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(arr_GetNumElementos(p), arr_GetNumElementos(esperado));
        for (uint32_t i = 0; i < arr_GetNumElementos(p); i++) {
            double x, y, ex, ey;
            arr_GetPunto2D(p, i, &x, &y);
            arr_GetPunto2D(esperado, i, &ex, &ey);
            EXPECT_DOUBLE_EQ(x, ex) << i;
            EXPECT_DOUBLE_EQ(y, ey) << i;
        }
        arr_Destruir(p);
    }
};

/* ---------------------------------------------------------------- dispatch */

// Each code opens its own dialog; no code opens nothing and changes
// nothing.
TEST_F(DialogosSismo, CadaNormaAbreSuDialogo)
{
    struct Caso {
        int32_t codigo;
        int16_t dialogo;   // -1: none
        int16_t acepta;    // a new record passes the close check
    };
    for (Caso c : {Caso{SIS_NSR, DGSISNSR_DIALOGO, 1}, Caso{SIS_CFE, DGSISCFE_DIALOGO, 1},
                   Caso{SIS_DINAMICO, DGSISDIN_DIALOGO, 0}, Caso{SIS_ITALIA, DGSISITA_DIALOGO, 0},
                   Caso{SIS_COEF_PL, DGSISCEF_DIALOGO, 0}, Caso{SIS_NTE, DGSISNTE_DIALOGO, 0},
                   Caso{SIS_ESTAT_RSA, DGSISRSA_DIALOGO, 1}, Caso{SIS_DINAM_RSA, DGSISRSA_DIALOGO, 1},
                   Caso{SIS_NCSE94, DGSIS94_DIALOGO, 1}, Caso{SIS_NINGUNO, -1, 0}}) {
        sismo()->sismo = c.codigo;
        cajas_mostradas.clear();
        static int16_t visto;
        visto = -2;
        const std::string antes = bytes(sismo());
        const int16_t r = abre({[] {
            visto = dlg() != nullptr ? dlg()->id : -2;
            dlg_TerminaDlog(1);
        }});
        if (c.dialogo >= 0) {
            EXPECT_EQ(visto, c.dialogo) << c.codigo;
            // a refused accept leaves the dialog to be cancelled
            EXPECT_EQ(r, c.acepta) << c.codigo;
        } else {
            EXPECT_EQ(r, 0) << c.codigo;
            EXPECT_EQ(bytes(sismo()), antes) << c.codigo;
            EXPECT_TRUE(cajas_mostradas.empty()) << c.codigo;
        }
    }
}

// Cancelling with the reset flag leaves no code and reports a change;
// without the flag nothing changes and the result is 0.
TEST_F(DialogosSismo, CancelarConReseteo)
{
    for (BOOL resetea : {CIERTO, FALSO}) {
        sismo()->sismo = SIS_NSR;
        sismo()->sismo_NSR.terreno = 1;
        const int16_t r = abre({[] { elige(16, 3); }, [] { dlg_TerminaDlog(0); }}, resetea);
        EXPECT_EQ(r, resetea ? 1 : 0);
        EXPECT_EQ(sismo()->sismo, resetea ? SIS_NINGUNO : SIS_NSR);
        EXPECT_EQ(sismo()->sismo_NSR.terreno, 1);   // the edit was undone
    }
}

/* ---------------------------------------------------------------- the frame */

// With X alone on, X is locked and Y free; marking Y frees X; unmarking X
// then locks Y.  Accepting keeps the directions.
TEST_F(DialogosSismo, DireccionesSeBloquean)
{
    sismo()->sismo_x = CIERTO;
    sismo()->sismo_y = FALSO;
    static std::vector<bool> habil;
    habil.clear();
    auto toma = [] {
        habil.push_back(dlg_ItemHabilitado(it(3)));
        habil.push_back(dlg_ItemHabilitado(it(4)));
    };
    const int16_t r = nsr({toma, [] { GuionPrueba::clic_id(4); }, toma, [] { GuionPrueba::clic_id(3); }, toma,
                           [] { dlg_TerminaDlog(1); }});
    EXPECT_EQ(r, 1);
    EXPECT_EQ(habil, (std::vector<bool>{false, true, true, true, true, false}));
    EXPECT_FALSE(sismo()->sismo_x);
    EXPECT_TRUE(sismo()->sismo_y);
}

// Several edits and a cancel leave the record as it was, byte for byte;
// the same edits accepted are in the record.
TEST_F(DialogosSismo, CancelarNoDejaRastro)
{
    sismo()->sismo = SIS_NSR;
    auto edita = std::vector<std::function<void()>>{
        [] { elige(6, 9); },  [] { elige(11, 2); },        [] { elige(16, 3); },
        [] { escribe(23, "7.5"); }, [] { escribe(26, "0.6"); }, [] { escribe(35, "9"); },
        [] { elige(32, 2); }, [] { GuionPrueba::clic_id(20); }};
    const std::string antes = bytes(sismo());
    auto pasos = edita;
    pasos.push_back([] { dlg_TerminaDlog(0); });
    EXPECT_EQ(nsr(pasos), 0);
    EXPECT_EQ(bytes(sismo()), antes);

    pasos = edita;
    pasos.push_back([] { dlg_TerminaDlog(1); });
    EXPECT_EQ(nsr(pasos), 1);
    const sismo_NSR_t &n = sismo()->sismo_NSR;
    EXPECT_EQ(n.zona_sismica, 10);
    EXPECT_EQ(n.grupo, 2);
    EXPECT_EQ(n.terreno, 3);
    EXPECT_DOUBLE_EQ(n.coef_disipacion_energia, 7.5);
    EXPECT_DOUBLE_EQ(sismo()->coef_permanencia_sobrecarga, 0.6);
    EXPECT_EQ(n.numModos, 9);
    EXPECT_EQ(n.nivel_ductilidad, 2);
    EXPECT_NE(n.tramo_inicial, FALSO);
}

// Numeric fields: rounded to their decimals, refused past their ends with
// the range message naming the quantity, the old value shown again.
TEST_F(DialogosSismo, CamposNumericos)
{
    struct Caso {
        int16_t id;
        const char *escrito;
        double guardado;   // NAN: refused
        uint16_t texto;
    };
    const Caso casos[] = {{35, "12.6", 13, 26},   {35, "31", NAN, 26},   {35, "0", NAN, 26},
                          {23, "20.04", NAN, 139}, {23, "19.96", 20.0, 139}, {23, "0.9", NAN, 139},
                          {26, "0.255", 0.26, 20}, {26, "1.01", NAN, 20}};
    for (const Caso &c : casos) {
        sismo()->sismo_NSR.numModos = 6;
        sismo()->sismo_NSR.coef_disipacion_energia = 5.0;
        sismo()->coef_permanencia_sobrecarga = 0.5;
        cajas_mostradas.clear();
        static Caso actual;
        static std::string mostrado;
        actual = c;
        const int16_t r = nsr({[] { escribe(actual.id, actual.escrito); },
                               [] {
                                   mostrado = texto(actual.id);
                                   dlg_TerminaDlog(1);
                               }});
        ASSERT_EQ(r, 1) << c.escrito << " " << cajas_mostradas.size();
        const double v = c.id == 35 ? sismo()->sismo_NSR.numModos
                         : c.id == 23 ? sismo()->sismo_NSR.coef_disipacion_energia
                                      : sismo()->coef_permanencia_sobrecarga;
        const double viejo = c.id == 35 ? 6 : c.id == 23 ? 5.0 : 0.5;
        if (std::isnan(c.guardado)) {
            EXPECT_DOUBLE_EQ(v, viejo) << c.escrito;
            EXPECT_EQ(cajas_con(sismo_texto(c.texto)), 1) << c.escrito;
            EXPECT_EQ(std::stod(mostrado), viejo) << c.escrito;
        } else {
            EXPECT_DOUBLE_EQ(v, c.guardado) << c.escrito;
            EXPECT_EQ(cajas_con(sismo_texto(c.texto)), 0) << c.escrito;
        }
    }
}

// The optional groups: hidden without their flag, and the rows below close
// up by one row when the snow group is hidden.
TEST_F(DialogosSismo, GruposOpcionales)
{
    static int16_t alto[2];
    static bool nieve_visible[2];
    for (int k = 0; k < 2; k++) {
        static int kk;
        kk = k;
        nsr({[] {
                 alto[kk] = it(35)->ritem.top - it(26)->ritem.top;
                 nieve_visible[kk] = dlg_ItemVisible(it(29));
                 dlg_TerminaDlog(0);
             }},
            k == 1 ? CIERTO : FALSO);
    }
    EXPECT_FALSE(nieve_visible[0]);
    EXPECT_TRUE(nieve_visible[1]);
    EXPECT_GT(alto[0], 0);
    EXPECT_EQ(alto[1], 3 * alto[0] / 2);   // live load, snow, detailing level, modes
}

// A record out of its ranges (an older or damaged job): reported, shown
// with the nearest valid value, which the record keeps only on accept.
TEST_F(DialogosSismo, ValoresFueraDeRangoAlEntrar)
{
    for (int16_t resultado : {0, 1}) {
        sismo()->sismo_NSR.zona_sismica = 14;
        sismo()->sismo_NSR.numModos = 0;
        sismo()->sismo_NSR.nivel_ductilidad = 7;
        plat_caja_reinicia();
        prueba_omite(10);
        static int16_t zona, nivel;
        static std::string modos;
        static int16_t r_;
        r_ = resultado;
        const int16_t r = nsr({[] {
            zona = pop_GetSeleccion(dlg(), 6);
            nivel = pop_GetSeleccion(dlg(), 32);
            modos = texto(35);
            dlg_TerminaDlog(r_);
        }});
        EXPECT_EQ(r, resultado);
        EXPECT_EQ(informes_con("zona_sismica"), 1);
        EXPECT_EQ(informes_con("numModos"), 1);
        EXPECT_EQ(informes_con("nivel_ductilidad"), 1);
        EXPECT_EQ(zona, 9);
        EXPECT_EQ(nivel, 2);
        EXPECT_EQ(modos, "1");
        EXPECT_EQ(sismo()->sismo_NSR.zona_sismica, resultado ? 10 : 14);
        EXPECT_EQ(sismo()->sismo_NSR.numModos, resultado ? 1 : 0);
        EXPECT_EQ(sismo()->sismo_NSR.nivel_ductilidad, resultado ? 2 : 7);
    }
}

// The second-order effects button: without the dialog of the combinations
// editor it says so and changes nothing; with it, its caption and colour
// follow the accepted choice and a cancelled choice changes nothing.
namespace efectos {
BOOL elegido;
int16_t aceptado;
int32_t norma;
int16_t dialogo(datosCalc_t *, datsismo_t *, int32_t n, const char *, BOOL *con, double *factor)
{
    norma = n;
    if (aceptado) {
        *con = elegido;
        *factor = 1.7;
    }
    return aceptado;
}
}  // namespace efectos

TEST_F(DialogosSismo, BotonEfectosSegundoOrden)
{
    static std::string caption;
    static BYTE color;
    auto pulsa_y_mira = std::vector<std::function<void()>>{[] { pulsa(1); },
                                                           [] {
                                                               caption = texto(1);
                                                               color = it(1)->color;
                                                               dlg_TerminaDlog(1);
                                                           }};
    nsr(pulsa_y_mira);
    EXPECT_EQ(cajas_con("no disponible"), 1);
    EXPECT_FALSE(sismo()->con_factor_desplazamientos);
    EXPECT_EQ(caption, msg_texto(ENTPIL2_CATALOGO, 840));

    rssismo_pon_dialogo_efectos(efectos::dialogo);
    struct Caso {
        BOOL elegido;
        int16_t aceptado;
        BOOL queda;
        uint16_t texto;
        BYTE color;
    };
    for (Caso c : {Caso{CIERTO, 1, CIERTO, 841, 3}, Caso{FALSO, 0, CIERTO, 841, 3}, Caso{FALSO, 1, FALSO, 840, 1}}) {
        efectos::elegido = c.elegido;
        efectos::aceptado = c.aceptado;
        nsr(pulsa_y_mira);
        EXPECT_EQ(sismo()->con_factor_desplazamientos, c.queda);
        EXPECT_EQ(caption, msg_texto(ENTPIL2_CATALOGO, c.texto));
        EXPECT_EQ(color, c.color);
        EXPECT_EQ(efectos::norma, 3);
    }
}

// The detailing level's help: SISMO 116 with 117 below it, in a box with
// Print and Continue.
TEST_F(DialogosSismo, AyudaDelNivelDeDuctilidad)
{
    cajas_mostradas.clear();
    nsr({[] { pulsa(33); }, [] { dlg_TerminaDlog(1); }});
    ASSERT_EQ(cajas_mostradas.size(), 1u);
    const std::string &c = cajas_mostradas[0];
    const size_t p116 = c.find(sismo_texto(116)), p117 = c.find(sismo_texto(117));
    EXPECT_NE(p116, std::string::npos) << c;
    EXPECT_NE(p117, std::string::npos) << c;
    EXPECT_LT(p116, p117);
    const int16_t idioma = res_GetIdiomaDefecto();
    for (const char *boton : {di_TextoImprimir(idioma), di_TextoContinuar(idioma)})
        EXPECT_NE(c.find("[" + std::string(boton) + "]"), std::string::npos) << c << boton;
}

/* ---------------------------------------------------------------- NSR */

// Zone 10 is the popup's last entry, with its acceleration in 3 decimals;
// the use group changes its coefficient and not the graph; the soil and
// the short-period branch redraw it with the generator's points.
TEST_F(DialogosSismo, NsrItems)
{
    sismo()->sismo_NSR.zona_sismica = 10;
    sismo()->sismo_NSR.grupo = 3;
    sismo()->sismo_NSR.terreno = 0;
    sismo()->sismo_NSR.tramo_inicial = FALSO;
    static std::vector<std::string> vistos;
    static std::vector<int32_t> redibujos;
    vistos.clear();
    redibujos.clear();
    static auto mira = [] {
        redibujos.push_back(datos()->redibujos);
        vistos.push_back(texto(9) + "|" + texto(13) + "|" + texto(18));
    };
    nsr({[] {
             EXPECT_EQ(pop_GetSeleccion(dlg(), 6), 9);
             mira();
             elige(11, 0);
         },
         [] {
             mira();
             elige(16, 2);
         },
         [] {
             mira();
             array_t *e = sismocal_espectro_nsr(2, FALSO);
             mismo_espectro(e);
             arr_Destruir(e);
             GuionPrueba::clic_id(20);
         },
         [] {
             mira();
             array_t *e = sismocal_espectro_nsr(2, CIERTO);
             mismo_espectro(e);
             arr_Destruir(e);
             dlg_TerminaDlog(1);
         }});
    ASSERT_EQ(vistos.size(), 4u);
    auto esperado = [](int32_t grupo, int32_t terreno) {
        char a[32], i[32], s[32];
        h_FormateaValor(a, sismocal_aa_nsr(10), 3);
        h_FormateaValor(i, sismocal_i_nsr(grupo), 1);
        h_FormateaValor(s, sismocal_s_nsr(terreno), 1);
        return std::string(a) + "|" + i + "|" + s;
    };
    EXPECT_EQ(vistos[0], esperado(3, 0));
    EXPECT_EQ(vistos[1], esperado(0, 0));
    EXPECT_EQ(vistos[2], esperado(0, 2));
    EXPECT_EQ(redibujos[1], redibujos[0]);   // the use group leaves the graph
    EXPECT_GT(redibujos[2], redibujos[1]);   // the soil redraws it
    EXPECT_GT(redibujos[3], redibujos[2]);   // and so does the branch
    EXPECT_EQ(sismo()->sismo_NSR.grupo, 0);
    EXPECT_EQ(sismo()->sismo_NSR.terreno, 2);
}

/* ---------------------------------------------------------------- CFE */

// Zone A to D: the description becomes text 132 and the graph follows; the
// structure group changes the popup only; the behaviour factor is refused
// at 4.004 and stored as 4.00 from 3.996.
TEST_F(DialogosSismo, CfeItems)
{
    sismo()->sismo = SIS_CFE;
    sismo()->sismo_CFE.zona = 0;
    sismo()->sismo_CFE.grupo = 0;
    sismo()->sismo_CFE.terreno = 1;
    static std::vector<std::string> descr;
    static std::vector<int32_t> redibujos;
    descr.clear();
    redibujos.clear();
    static auto mira = [] {
        redibujos.push_back(datos()->redibujos);
        descr.push_back(texto(8));
    };
    cajas_mostradas.clear();
    const int16_t r = cfe({[] {
                               mira();
                               elige(6, 3);
                           },
                           [] {
                               mira();
                               array_t *e = sismocal_espectro_cfe(3, 1);
                               mismo_espectro(e);
                               arr_Destruir(e);
                               elige(10, 1);
                           },
                           [] {
                               mira();
                               escribe(16, "4.004");
                           },
                           [] { escribe(16, "3.996"); }, [] { dlg_TerminaDlog(1); }});
    EXPECT_EQ(r, 1);
    ASSERT_EQ(descr.size(), 3u);
    EXPECT_EQ(descr[0], sismo_texto(129));
    EXPECT_EQ(descr[1], sismo_texto(132));
    EXPECT_GT(redibujos[1], redibujos[0]);
    EXPECT_EQ(redibujos[2], redibujos[1]);
    EXPECT_EQ(sismo()->sismo_CFE.zona, 3);
    EXPECT_EQ(sismo()->sismo_CFE.grupo, 1);
    EXPECT_EQ(cajas_con(sismo_texto(139)), 1);
    EXPECT_DOUBLE_EQ(sismo()->sismo_CFE.factor_comportamiento_sismico, 4.0);
}

/* ---------------------------------------------------------------- snapshot and restore */

// The group snapshot has one duplicate a group; the restore puts the
// record back and, for the codes with group data, every group too.
TEST_F(DialogosSismo, CopiaYRestauraGrupos)
{
    sismo()->sismo = SIS_NTE;
    obra_->grupos[1]->flag_nte = 1;
    datsismo_t *ant = datsismo_duplica(sismo());
    array_t *grupos = rssismo_copia_grupos(tabla_);
    ASSERT_EQ(arr_GetNumElementos(grupos), 2u);
    obra_->grupos[1]->flag_nte = 0;
    obra_->grupos[0]->coef_comportamiento = 9.0;
    sismo()->sismo_NTE.grado = 3;
    rssismo_restaura(tabla_, ant, grupos);
    EXPECT_EQ(obra_->grupos[1]->flag_nte, 1);
    EXPECT_NE(obra_->grupos[0]->coef_comportamiento, 9.0);
    EXPECT_EQ(bytes(sismo()), bytes(ant));

    // the Italian code keeps no group data: the groups stay as they are
    sismo()->sismo = SIS_ITALIA;
    datsismo_t *ita = datsismo_duplica(sismo());
    obra_->grupos[1]->flag_nte = 0;
    rssismo_restaura(tabla_, ita, nullptr);
    EXPECT_EQ(obra_->grupos[1]->flag_nte, 0);
    arr_DestruirPunteros(grupos, datsismo_destructor_grupo);
    datsismo_libera(&ant);
    datsismo_libera(&ita);

    Obra sin(0, 0);
    obraGen *t = tabla(&sin);
    array_t *vacio = rssismo_copia_grupos(t);
    EXPECT_EQ(arr_GetNumElementos(vacio), 0u);
    sin.sismo->sismo = SIS_DINAM_RSA;
    datsismo_t *a = datsismo_duplica(sin.sismo);
    rssismo_restaura(t, a, vacio);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
    arr_DestruirPunteros(vacio, datsismo_destructor_grupo);
    datsismo_libera(&a);
    mem_free(t);
}

}  // namespace

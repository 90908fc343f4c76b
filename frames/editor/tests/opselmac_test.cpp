// Tests of the solid-zone options on the editor's elevation of a three-span
// frame whose middle span can be solid: what the span selection and the
// solid-zone selection take, adding (at the nearer end, the whole free
// length offered), joining, dividing, deleting and changing a zone, and
// the refusals (36, 42, 43, 44, 58, 72).
#include "opselmac.h"

#include "opmaciz.h"
#include "p_viga.h"
#include "prueba_zonas.h"

namespace {

class Macizados : public PruebaZonas {
protected:
    opselm_datos_t d = {};
    void SetUp() override
    {
        PruebaZonas::SetUp();
        // the middle span: flanges at its top, so it can be solid
        struct tramo &t = p->tramo[1];
        t.tipoVigaEx = vig_TRAMO_2;
        for (struct seccion *s : {&t.datosTNormal.origen, &t.datosTNormal.extremo}) {
            s->ala_izq.ancho = s->ala_der.ancho = 0.30;
            s->ala_izq.alto = s->ala_der.alto = 0.20;
        }
    }
    // The span i selected with solid lengths o and e.
    void prepara(uint16_t i, double o, double e)
    {
        p->tramo[1].macizadoOrigen = o;
        p->tramo[1].macizadoExtremo = e;
        dibuja();
        d = {};
        d.dialogo = &dlgp;
        d.portico = dib;
        d.objetos = dibp_objetos(dib);
        d.viga = obj_GetTramo(d.objetos, i);
    }
    double org() const { return p->tramo[1].macizadoOrigen; }
    double ext() const { return p->tramo[1].macizadoExtremo; }
};

// Options 12, 15 and 16 on the middle span, its rectangle centred on it.
TEST_F(Macizados, AnyadirUnirYDividir)
{
    struct caso_t {
        const char *que;
        int16_t opcion;
        double o, e;
        const char *tecleado;       // the edit, NULL when none opens
        std::string ofrecido;
        uint16_t texto;             // the refusal, 0 for none
        double o2, e2;
    };
    const caso_t casos[] = {
        {"sin macizados: uno de extremo", opc_ADD_MAC, 0, 0, "150", "400", 0, 0, 1.5},
        {"se ofrece todo lo libre", opc_ADD_MAC, 1.0, 0, "100", "300", 0, 1.0, 1.0},
        {"con el de extremo, uno de origen", opc_ADD_MAC, 0, 1.0, "50", "300", 0, 0.5, 1.0},
        {"dentro del que hay", opc_ADD_MAC, 2.5, 0, nullptr, "", OPSELM_TXT_YA_HAY, 2.5, 0},
        {"ya tiene dos", opc_ADD_MAC, 1.0, 1.0, nullptr, "", OPSELM_TXT_DOS, 1.0, 1.0},
        {"unir los dos", opc_UNIR_MAC, 1.0, 0.5, nullptr, "", 0, 4.0, 0},
        {"unir con uno solo", opc_UNIR_MAC, 1.0, 0, nullptr, "", OPSELM_TXT_UNIR, 1.0, 0},
        {"dividir: la mitad del tramo", opc_DIV_MAC, 4.0, 0, "", "200", 0, 2.0, 2.0},
        {"dividir uno no entero", opc_DIV_MAC, 1.0, 0, nullptr, "", OPSELM_TXT_NO_ENTERO, 1.0, 0},
        {"dividir uno ya dividido", opc_DIV_MAC, 2.0, 2.0, nullptr, "", OPSELM_TXT_DIVIDIDO, 2.0, 2.0},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.que);
        prepara(1, c.o, c.e);
        std::string ofrecido;
        if (c.tecleado != nullptr) teclea_cota(*c.tecleado != '\0' ? c.tecleado : nullptr, &ofrecido);
        const std::string m = corre([&] { opselm_Seleccionar(c.opcion, &d, nullptr); });
        pasos().clear();
        EXPECT_EQ(ofrecido, c.ofrecido);
        EXPECT_NEAR(org(), c.o2, 1e-9);
        EXPECT_NEAR(ext(), c.e2, 1e-9);
        EXPECT_EQ(dlgp.guardar != FALSO, c.texto == 0);
        EXPECT_EQ(dlgp.calcular != FALSO, c.texto == 0);
        if (c.texto != 0) {
            EXPECT_NE(m.find(catalogo(c.texto)), std::string::npos) << m;
        }
    }
}

TEST_F(Macizados, TramoQueNoSePuedeMacizar)
{
    prepara(0, 0, 0);
    const std::string m = corre([&] { opselm_Seleccionar(opc_ADD_MAC, &d, nullptr); });
    EXPECT_NE(m.find(catalogo(OPSELM_TXT_NO_MACIZABLE)), std::string::npos) << m;
    EXPECT_FALSE(dlgp.guardar);
}

// The span selection: a span is taken only strictly inside the elevation's
// height; the one under the abscissa.
TEST_F(Macizados, SeleccionDeTramo)
{
    prepara(1, 0, 0);
    d.objetos = nullptr;
    d.viga = nullptr;
    double ox = 0, oy = 0, ex = 0, ey = 0;
    rec_GetLimites(dibp_limites(dib), &ox, &oy, &ex, &ey);
    struct caso_t {
        double x, y;
        int32_t tramo;   // -1 none
    };
    const caso_t casos[] = {{2.0, (oy + ey) / 2, 0}, {6.0, (oy + ey) / 2, 1}, {6.0, ey + 1, -1}, {-5, (oy + ey) / 2, -1}};
    for (const caso_t &c : casos) {
        punto_t *fuera = p_crea(ox - 100, ey + 100);
        p_libera(opselm_CapturaTramo(&d, fuera, nullptr));
        p_libera(fuera);
        punto_t *pt = p_crea(c.x, c.y);
        punto_t *r = opselm_CapturaTramo(&d, pt, nullptr);
        if (c.tramo < 0) {
            EXPECT_EQ(d.viga, nullptr) << c.x << " " << c.y;
        } else {
            EXPECT_EQ(d.viga, obj_GetTramo(dibp_objetos(dib), (uint32_t)c.tramo)) << c.x;
            double cx = 0, cy = 0;
            rec_GetCentro(trn_GetLimites(d.viga), &cx, &cy);
            EXPECT_NEAR(p_x(r), cx, 1e-9);   // the centre of the span's rectangle
        }
        p_libera(r);
        p_libera(pt);
    }
}

// Options 13 and 14: no zone is taken on a span without them; deleting and
// changing (0 removes the zone; the limit is what the other leaves).
TEST_F(Macizados, BorrarYModificarUnMacizado)
{
    struct caso_t {
        const char *que;
        int16_t opcion;
        double o, e;
        double x;                  // the cursor
        int16_t extremo;           // what it takes
        const char *tecleado;
        std::string ofrecido;
        double o2, e2;
    };
    const caso_t casos[] = {
        {"sin macizados no se toma nada", opc_BORRAR_MAC, 0, 0, 4.5, 0, nullptr, "", 0, 0},
        {"borrar el de origen", opc_BORRAR_MAC, 1.0, 0.5, 4.5, 1, nullptr, "", 0, 0.5},
        {"borrar el de extremo", opc_BORRAR_MAC, 1.0, 0.5, 7.8, 2, nullptr, "", 1.0, 0},
        {"modificar a cero lo quita", opc_MOD_MAC, 1.0, 0.5, 4.5, 1, "0", "100", 0, 0.5},
        {"modificar hasta lo que deja el otro", opc_MOD_MAC, 1.0, 0.5, 7.8, 2, "300", "50", 1.0, 3.0},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.que);
        prepara(1, c.o, c.e);
        opmaciz_datos_t m = {};
        m.tramo = d;
        m.tramo.objetos = nullptr;
        m.tramo.viga = nullptr;
        double ox = 0, oy = 0, ex = 0, ey = 0;
        rec_GetLimites(dibp_limites(dib), &ox, &oy, &ex, &ey);
        punto_t *pt = p_crea(c.x, (oy + ey) / 2);
        punto_t *r = opmaciz_Captura(&m, pt);
        EXPECT_EQ(m.extremo, c.extremo);
        std::string ofrecido;
        if (c.tecleado != nullptr) teclea_cota(c.tecleado, &ofrecido);
        BOOL cambia = FALSO;
        corre([&] { cambia = opmaciz_Seleccionar(c.opcion, &m, r, nullptr); });
        pasos().clear();
        EXPECT_EQ(cambia != FALSO, c.extremo != 0);
        EXPECT_EQ(ofrecido, c.ofrecido);
        EXPECT_NEAR(org(), c.o2, 1e-9);
        EXPECT_NEAR(ext(), c.e2, 1e-9);
        EXPECT_EQ(dlgp.guardar != FALSO, c.extremo != 0);
        p_libera(r);
        p_libera(pt);
    }
}

}  // namespace

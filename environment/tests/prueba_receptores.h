// prueba_receptores.h - events built by hand and a log of callbacks for the
// receiver tests.
//
// Each callback of a test appends one entry to the log ("Dibuja(1,2)",
// "Boton1(3,4 d0.5,0 t0)"), so a whole sequence of events is checked
// against the log it must leave.
#pragma once

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdio>
#include <string>
#include <vector>

#include "plat_caja.h"
#include "prueba_informes.h"
#include "rcpopc.h"

// One event of a sequence.
struct Ev {
    int32_t tipo = 0;
    double x = 0, y = 0;
    BOOL sinPunto = FALSO;
    BOOL finalizar = FALSO;
    double magnitud = DBL_MAX;
    bool tecleado = false;
};

inline Ev mov(double x, double y) { Ev e; e.x = x; e.y = y; return e; }
inline Ev clic(double x, double y) { Ev e = mov(x, y); e.tipo = 1; return e; }
inline Ev segundo(double x, double y) { Ev e = mov(x, y); e.tipo = 3; return e; }
inline Ev fuera() { Ev e; e.sinPunto = CIERTO; return e; }
inline Ev fin() { Ev e; e.sinPunto = CIERTO; e.finalizar = CIERTO; return e; }
inline Ev tecleo(double x, double y) { Ev e = mov(x, y); e.tipo = 1; e.tecleado = true; e.sinPunto = CIERTO; return e; }
inline Ev magnitud(double v) { Ev e = mov(9, 9); e.magnitud = v; return e; }

// A number as the log writes it: the shortest form of %g.
inline std::string num(double v)
{
    char t[32];
    snprintf(t, sizeof t, "%g", v);
    return t;
}
inline std::string pt(const punto_t *p) { return p == nullptr ? "-" : num(p->x) + "," + num(p->y); }

// The log shared by the callbacks of a test.
inline std::vector<std::string> &registro_llamadas()
{
    static std::vector<std::string> r;
    return r;
}
inline void anota(const std::string &s) { registro_llamadas().push_back(s); }

inline std::string registro_texto()
{
    std::string r;
    for (const std::string &s : registro_llamadas()) {
        if (!r.empty()) r += " ";
        r += s;
    }
    return r;
}

// Feeds one event; the result of the receiver.
inline int trata(rcpOpc *rcp, const Ev &e, void *datos = nullptr, vplan_salida_t *salida = nullptr)
{
    punto_t tecleado = {e.x, e.y};
    evtOpc *evt = evtopc_Crear(datos, salida, e.x, e.y, e.tipo == 1 ? '1' : (e.tipo == 3 ? '2' : '0'), e.tipo,
                               e.sinPunto, e.finalizar, e.magnitud, e.tecleado ? &tecleado : nullptr);
    const int r = rcpopc_TratarEvento(rcp, evt);
    evtopc_Libera(evt);
    return r;
}

// Feeds a sequence; the results one digit an event.
inline std::string trata_todos(rcpOpc *rcp, const std::vector<Ev> &evs)
{
    std::string r;
    for (const Ev &e : evs) r += char('0' + trata(rcp, e));
    return r;
}

// Each test on its own drive with an empty log; no box may be left over.
class PruebaReceptor : public PruebaCajas {
protected:
    void SetUp() override
    {
        PruebaCajas::SetUp();
        registro_llamadas().clear();
    }
};

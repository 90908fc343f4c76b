// ventanas_sesion.h - the window system a TRABEX session test runs under:
// for "x11" a private X server, with DISPLAY naming it while the test
// lasts; for "headless" nothing.  A test whose X server cannot start
// fails with the reason (a missing server must not hide a regression):
//
//     VENTANAS_DE_SESION(GetParam());
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "prueba_unidad.h"
#include "servidor_x_prueba.h"

class VentanasDeSesion {
public:
    explicit VentanasDeSesion(const char *ventanas)
    {
        if (ventanas == nullptr || std::string(ventanas) != "x11") return;
        x_ = std::make_unique<ServidorX>();
        if (!x_->arranca()) {
            falta_ = x_->error().empty() ? "the X server did not start" : x_->error();
            return;
        }
        pantalla_ = std::make_unique<EntornoPrueba>("DISPLAY", x_->pantalla().c_str());
    }
    VentanasDeSesion(const VentanasDeSesion &) = delete;
    VentanasDeSesion &operator=(const VentanasDeSesion &) = delete;

    bool falta() const { return !falta_.empty(); }
    const std::string &motivo() const { return falta_; }

private:
    std::unique_ptr<ServidorX> x_;
    std::unique_ptr<EntornoPrueba> pantalla_;   // released before the server stops
    std::string falta_;
};

#define VENTANAS_DE_SESION(ventanas)                                                                                  \
    VentanasDeSesion ventanas_de_sesion_(ventanas);                                                                    \
    if (ventanas_de_sesion_.falta()) GTEST_FAIL() << ventanas_de_sesion_.motivo()

#pragma once

// A logger with an update service on the simulated radio: in its
// application it is the simulated logger (data service and frames) and also
// offers its update service; the boot-loader model of that service answers
// the computer. When the model restarts into its boot loader the link drops
// and, a moment later, the device advertises as its boot loader (the name
// the protocol gives it, at the address the protocol uses) with the update
// service alone; after the image is activated it comes back as the logger.

#include "BootLoaderModel.h"
#include "SimulatedLoggerPeripheral.h"

#include <memory>

class SimulatedBootLoaderPeripheral : public SimulatedLoggerPeripheral
{
    Q_OBJECT

public:
    static constexpr int kRestartMs = 50;

    // bootLoaderAddress: where the boot loader advertises; null: the
    // logger's own address.
    SimulatedBootLoaderPeripheral(Options options, std::unique_ptr<BootLoaderModel> model,
                                  QBluetoothAddress bootLoaderAddress = {}, QObject *parent = nullptr);

    BootLoaderModel &model() { return *m_model; }

    void linkOpened(Link link) override;
    void written(const QBluetoothUuid &characteristic, const QByteArray &value) override;
    std::optional<QByteArray> read(const QBluetoothUuid &characteristic) override;
    bool confirmsWrites() const override { return m_model->confirms(); }

private:
    bool ofUpdateService(const QBluetoothUuid &characteristic) const;
    void becomeWhatTheModelIs();

    Options m_logger;
    std::unique_ptr<BootLoaderModel> m_model;
    QBluetoothAddress m_bootLoaderAddress;
};
